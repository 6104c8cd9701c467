#include "run/SubtitlesBeside.h"

#include "run/SubtitlesInside.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace lorvent;

// Which files beside Heat.mkv count as its subtitle in English, and which as one for any
// language. A subtitle for the hearing impaired holds the language; a forced one (the foreign
// parts only) does not stand for it, so a full subtitle is still fetched beside it.
TEST(SubtitlesBesideTest, FullSubtitlesCountForTheirLanguageForcedOnesDoNot) {
    const struct {
        std::vector<const char*> beside;
        const char* english; // the file that counts for ENG, or nullptr
        const char* any;     // the file that counts for any language, or nullptr
    } cases[] = {
        {{"Heat.en.srt"}, "Heat.en.srt", nullptr},
        {{"Heat.ENG.Vtt"}, "Heat.ENG.Vtt", nullptr},
        {{"Heat.en.sdh.srt"}, "Heat.en.sdh.srt", nullptr},
        {{"Heat.eng.SDH.ass"}, "Heat.eng.SDH.ass", nullptr},
        {{"Heat.en.smi"}, "Heat.en.smi", nullptr},
        {{"Heat.en.forced.srt"}, nullptr, nullptr},
        {{"Heat.en.forced.srt", "Heat.en.srt"}, "Heat.en.srt", nullptr},
        {{"Heat.srt"}, nullptr, "Heat.srt"},
        {{"Heat.sdh.srt"}, nullptr, nullptr},
        {{"Heat.en.txt"}, nullptr, nullptr},
        {{"Heat.de.srt"}, nullptr, nullptr},
        {{"Heat.en.sdh.txt"}, nullptr, nullptr},
        {{"Heat 2.en.srt"}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const test::TempDir folder;
        test::WriteFile(folder / "Heat.mkv", "movie");
        for (const char* name : c.beside)
            test::WriteFile(folder / name, "<SAMI><BODY><P>subtitle</BODY></SAMI>");
        const SubtitlesBeside beside(folder / "Heat.mkv");
        const auto expected = [](const char* name) {
            return name ? std::optional<std::string>(name) : std::nullopt;
        };
        EXPECT_EQ(beside.ForLanguage(LanguageCode(QStringLiteral("ENG"))), expected(c.english))
            << c.beside.back();
        EXPECT_EQ(beside.ForAnyLanguage(), expected(c.any)) << c.beside.back();
    }
}

// ".smi" names SAMI subtitles and a video format alike: only a file whose text starts as
// SAMI's, after white space and any byte-order mark, is a subtitle. Another is a movie of its
// own, a subtitle neither of the movie beside it nor of itself.
TEST(SubtitlesBesideTest, ASmiFileIsASubtitleOnlyWhenItsTextIsSami) {
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string bytes;
        bool subtitle;
    } cases[] = {
        {"SAMI", "<SAMI>\r\n<HEAD><TITLE>Heat</TITLE></HEAD><BODY><SYNC Start=1000><P>Hi", true},
        {"after a UTF-8 mark and blanks, in lower case", "\xEF\xBB\xBF \t\r\n<sami><body>", true},
        {"UTF-16LE", "\xFF\xFE\n\0<\0S\0A\0M\0I\0>\0"s, true},
        {"UTF-16BE", "\xFE\xFF\0 \0<\0s\0a\0m\0i\0>"s, true},
        {"a video", "\0\0\x01\xBASMI video frames"s, false},
        {"SAMI further on", "<HTML>\n<SAMI>", false},
        {"the start of SAMI's tag alone", "<SAM", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        const test::TempDir folder;
        test::WriteFile(folder / "Heat.mkv", "movie");
        test::WriteFile(folder / "Heat.smi", c.bytes);
        EXPECT_EQ(SubtitlesBeside(folder / "Heat.mkv").ForAnyLanguage(),
                  c.subtitle ? std::optional<std::string>("Heat.smi") : std::nullopt)
            << c.what;
        if (!c.subtitle) {
            EXPECT_EQ(SubtitlesBeside(folder / "Heat.smi").ForAnyLanguage(), std::nullopt)
                << c.what;
        }
    }
}

// Which tracks inside a movie count as its subtitle in a language: text ones tagged with any of
// its codes, for the hearing impaired too; not forced, picture or untagged ones.
TEST(SubtitlesInsideTest, TaggedTextTracksCountForTheirLanguage) {
    const auto text = [](int stream, const char* language, bool forced = false,
                         bool hearingImpaired = false) {
        return InsideSubtitle{stream, language, forced, hearingImpaired, true, "subrip"};
    };
    const InsideSubtitle pictures{2, "eng", false, false, false, "hdmv_pgs_subtitle"};
    const struct {
        std::vector<InsideSubtitle> tracks;
        const char* code;
        std::optional<int> counted; // the stream of the track that counts
    } cases[] = {
        {{text(2, "eng")}, "ENG", 2},
        {{text(3, "en")}, "ENG", 3},
        {{text(2, "ger"), text(3, "deu")}, "GER", 2},
        {{text(4, "de")}, "GER", 4},
        {{text(2, "pt-br")}, "POB", 2},
        {{text(2, "por")}, "POB", std::nullopt},
        {{text(2, "eng", false, true)}, "ENG", 2},
        {{text(2, "eng", true), text(5, "eng")}, "ENG", 5},
        {{text(2, "eng", true)}, "ENG", std::nullopt},
        {{pictures}, "ENG", std::nullopt},
        {{text(2, "")}, "ENG", std::nullopt},
        {{text(2, "hrv")}, "ENG", std::nullopt},
    };
    for (const auto& [tracks, code, counted] : cases) {
        MovieFacts facts;
        facts.subtitles = tracks;
        const std::optional<InsideSubtitle> track = TextTrackInLanguage(facts, LanguageCode(code));
        EXPECT_EQ(track ? std::optional(track->stream) : std::nullopt, counted)
            << code << " " << tracks.front().language;
    }
    EXPECT_EQ(LiesInside(text(3, "eng"), LanguageCode("ENG")).English(),
              "English text track 3 lies inside the movie");
    EXPECT_EQ(LiesInside(text(2, "pt-br"), LanguageCode("POB")).English(),
              "POB text track 2 lies inside the movie");
}
