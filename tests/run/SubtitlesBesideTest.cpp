#include "run/SubtitlesBeside.h"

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
            test::WriteFile(folder / name, "subtitle");
        const SubtitlesBeside beside(folder / "Heat.mkv");
        const auto expected = [](const char* name) {
            return name ? std::optional<std::string>(name) : std::nullopt;
        };
        EXPECT_EQ(beside.ForLanguage(LanguageCode(QStringLiteral("ENG"))), expected(c.english))
            << c.beside.back();
        EXPECT_EQ(beside.ForAnyLanguage(), expected(c.any)) << c.beside.back();
    }
}
