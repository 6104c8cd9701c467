/*
 * Reads sample movies, cut copies of them and files that are no movies through
 * ContainerFactsReader, and checks the facts that come back. A result keeps two kinds of nothing
 * apart: empty `facts` when the file tells none, and a filled `unreadable` when the module that
 * does the reading cannot be loaded. ReadContainerFacts expects the module to be there, so the
 * last test, which withholds it, calls the reader directly with a loader for its own folders.
 */
#include "containers/ContainerFacts.h"

#include "support/TempDir.h"

#include <algorithm>
#include <cctype>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lorvent::containers {
namespace {

using namespace std::chrono_literals;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

const std::filesystem::path Files = std::filesystem::path(LORVENT_TEST_DATA_DIR) / "containers";

// Through the module, as a run reads them.
ContainerFacts ReadContainerFacts(const std::filesystem::path& movie) {
    // The message after `<<` is evaluated when the expectation fails, and so dereferences
    // `unreadable` just when it holds a reason.
    ContainerFacts read = ContainerFactsReader().Read(movie);
    EXPECT_FALSE(read.unreadable) << read.unreadable->English();
    return read;
}

// A track as the tests name it, compared whole.
std::string Describe(const InsideSubtitle& s) {
    // A forced Spanish SubRip track in stream 2 becomes "2 subrip text [spa] forced". The flags
    // are appended only when set, so an unexpected flag breaks the comparison too.
    return std::to_string(s.stream) + " " + s.codec + " " + (s.text ? "text" : "pictures") + " [" +
           s.language + "]" + (s.forced ? " forced" : "") + (s.hearingImpaired ? " hi" : "");
}

struct KnownMovie {
    const char* file;
    std::chrono::milliseconds duration;
    double frameRate;
    std::vector<std::string> subtitles;
};

class KnownMovies : public testing::TestWithParam<KnownMovie> {};

TEST_P(KnownMovies, TellTheirFacts) {
    const KnownMovie& known = GetParam();
    const ContainerFacts read = ReadContainerFacts(Files / known.file);
    ASSERT_TRUE(read.facts);
    const MovieFacts& facts = *read.facts;
    EXPECT_EQ(facts.duration, known.duration);
    ASSERT_TRUE(facts.frameRate);
    // Some rates are fractions such as 24000/1001 = 23.97602..., so the rate is compared within
    // 0.0005, which still tells it from 24.
    EXPECT_NEAR(*facts.frameRate, known.frameRate, 0.0005);
    EXPECT_EQ(facts.width, 64);
    EXPECT_EQ(facts.height, 36);
    std::vector<std::string> subtitles;
    for (const InsideSubtitle& subtitle : facts.subtitles)
        subtitles.push_back(Describe(subtitle));
    EXPECT_EQ(subtitles, known.subtitles);
    EXPECT_GT(read.bytesRead, 0U);
}

INSTANTIATE_TEST_SUITE_P(
    EachContainer, KnownMovies,
    testing::Values(
        KnownMovie{"text-tracks.mkv",
                   3003ms,
                   24000.0 / 1001,
                   {"1 subrip text [eng] hi", "2 subrip text [spa] forced"}},
        KnownMovie{"picture-track.mkv", 2000ms, 25, {"1 hdmv_pgs_subtitle pictures [ger]"}},
        KnownMovie{"index-at-end.mp4", 3003ms, 30000.0 / 1001, {"1 mov_text text [eng]"}},
        KnownMovie{"plain.avi", 2000ms, 25, {}},
        KnownMovie{"broadcast.ts", 2000ms, 25, {"1 dvb_subtitle pictures [fre]"}}),
    [](const auto& test) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so
        // "text-tracks.mkv" becomes "text_tracks_mkv".
        std::string name = test.param.file;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(ContainerFacts, NoContainerNoFacts) {
    TempDir dir;
    // Subtitle text under a movie's extension: the content decides, not the name.
    WriteFile(dir / "subtitle.mkv", ReadFile(Files / "english.srt"));
    WriteFile(dir / "notes.avi", "Not a movie at all.\n");
    WriteFile(dir / "empty.mp4", "");
    EXPECT_FALSE(ReadContainerFacts(dir / "subtitle.mkv").facts);
    EXPECT_FALSE(ReadContainerFacts(dir / "notes.avi").facts);
    EXPECT_FALSE(ReadContainerFacts(dir / "empty.mp4").facts);
    EXPECT_FALSE(ReadContainerFacts(dir / "missing.avi").facts);
    EXPECT_FALSE(ReadContainerFacts(dir.Path()).facts);
}

// An MP4 cut in its index tells nothing; a Matroska file cut after its header still
// tells its tracks. Neither may crash the reader, at any cut.
TEST(ContainerFacts, CutFilesTellWhatTheyHold) {
    TempDir dir;
    const std::string mp4 = ReadFile(Files / "index-at-end.mp4");
    // The index stands at the end of this file, so the first half lacks it.
    WriteFile(dir / "cut.mp4", mp4.substr(0, mp4.size() / 2));
    EXPECT_FALSE(ReadContainerFacts(dir / "cut.mp4").facts);

    const std::string mkv = ReadFile(Files / "text-tracks.mkv");
    WriteFile(dir / "cut.mkv", mkv.substr(0, mkv.size() * 2 / 3));
    const ContainerFacts cut = ReadContainerFacts(dir / "cut.mkv");
    ASSERT_TRUE(cut.facts);
    EXPECT_EQ(cut.facts->subtitles.size(), 2U);

    for (const char* name : {"text-tracks.mkv", "index-at-end.mp4", "plain.avi", "broadcast.ts"}) {
        const std::string whole = ReadFile(Files / name);
        // Cuts at 0, 97, 194 bytes and so on, below the full size. The facts are ignored here,
        // since what a piece tells depends on the cut; the helper still expects the module to
        // load, and the read must return.
        for (std::size_t size = 0; size < whole.size(); size += 97) {
            WriteFile(dir / "piece", whole.substr(0, size));
            ReadContainerFacts(dir / "piece");
        }
    }
}

// A module that cannot be loaded reads nothing, and says why in one line once it is asked; a
// folder without it is no reason to look elsewhere. A module in place that the loader refuses
// lacks a library it links, which can only be FFmpeg's.
TEST(ContainerFacts, WithoutItsModuleNothingIsReadAndTheReaderSaysWhy) {
    TempDir broken;
    WriteFile(broken / ContainerModuleFile, "not a library");
    TempDir empty;
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {broken.Path(), "FFmpeg's libraries are missing (" +
                            (broken / ContainerModuleFile).native() + ": file too short)."},
        {empty.Path(), "The module lorvent-containers.so cannot be loaded: it is in none of the "
                       "folders where the program looks for it (" +
                           empty.Path().native() + ")."},
    };
    for (const auto& [folder, why] : cases) {
        const ContainerFactsReader reader(ModuleLoader({folder}));
        // The second read has to give the same reason as the first: a failed load must not turn
        // into an empty result without an explanation.
        for (int time = 0; time < 2; ++time) {
            const ContainerFacts read = reader.Read(Files / "text-tracks.mkv");
            EXPECT_FALSE(read.facts);
            ASSERT_TRUE(read.unreadable);
            EXPECT_EQ(read.unreadable->English(), "Reads no container facts: " + why);
        }
    }
}

} // namespace
} // namespace lorvent::containers
