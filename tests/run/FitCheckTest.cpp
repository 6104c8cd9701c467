/*
 * Checks that SearchAndDownload passes over subtitles whose length or frame rate does not suit the
 * movie, and that the outcome texts say why. Each test scripts a ListedSource with made-up SubRip
 * texts, hands it to the fixture's Run, then compares three things: what the source was asked to
 * fetch, what the result counts, and the English sentence built from it. The two-hour length
 * reaches the engine only through the misfit callback in Rules, so no movie file is needed.
 */
#include "run/OutcomeText.h"
#include "sources/SearchAndDownload.h"
#include "subtitlefiles/SubtitleFit.h"
#include "subtitlefiles/SubtitleTiming.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::test;
using std::chrono::minutes;
using ::testing::ElementsAre;

namespace {

// A SubRip text whose last cue ends `end` into the movie.
std::string EndingAt(std::chrono::seconds end) {
    // 7512 seconds gives h = 2, m = 125 % 60 = 5 and s = 12, hence "02:05:12,000".
    const auto h = end.count() / 3600, m = end.count() / 60 % 60, s = end.count() % 60;
    char line[64];
    std::snprintf(line, sizeof line, "%02lld:%02lld:%02lld,000", static_cast<long long>(h),
                  static_cast<long long>(m), static_cast<long long>(s));
    // The last cue starts at ten minutes, so `end` has to be later than 600 seconds for the cue to
    // run forwards.
    return "1\n00:00:05,000 --> 00:00:07,000\nHi\n\n2\n00:10:00,000 --> " + std::string(line) +
           "\nBye\n";
}

// A source that lists its subtitles in order, each found by name (or by the hash), timed for
// the frame rate it names, and serves the text given for it; it writes down what it fetched.
class ListedSource : public SubtitleSource {
public:
    struct Listed {
        std::string text;
        // When false, the candidate carries no NameMatch, which makes it stand for a hash match.
        bool byName = true;
        std::optional<double> frameRate = std::nullopt;
        SubtitleKind kind = {};
    };
    ListedSource(std::vector<Listed> listed, bool converts)
        : m_listed(std::move(listed)), m_converts(converts) {}

    std::string_view Label() const override { return "Listed"; }
    SearchKey SearchesBy() const override { return SearchKey::ReleaseName; }
    FailureReach MovieFailureReach() const override { return FailureReach::Movie; }
    bool ConvertsFrameRates() const override { return m_converts; }
    bool Start(std::span<const SourceLanguage>) override { return true; }
    SearchOutcome Search(const MovieKeys&, const SourceLanguage&) override {
        SearchOutcome outcome;
        for (const Listed& listed : m_listed) {
            // The position doubles as the candidate's link, and Fetch turns that link back into an
            // index into m_listed. The two must stay in step.
            const int position = outcome.listedCount++;
            outcome.candidates.push_back(
                {position, std::to_string(position), "Heat.srt", std::nullopt,
                 listed.byName ? std::optional(NameMatch{"Heat.1995.BluRay-GRP", {}, {}})
                               : std::nullopt,
                 listed.kind, listed.frameRate});
        }
        return outcome;
    }
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override {
        // std::to_string writes six decimals, so 23.976 becomes "23.976000" and the first six
        // characters leave "23.976". A fetch without a conversion records the bare link.
        fetched.push_back(
            candidate.link +
            (candidate.convert
                 ? " converted to " + std::to_string(candidate.convert->to).substr(0, 6)
                 : ""));
        // The text comes back unchanged even when a conversion was asked for; only the request is
        // recorded.
        return {m_listed[std::stoul(candidate.link)].text, "Heat.srt", "Heat.srt"};
    }
    void End() override {}

    std::vector<std::string> fetched;

private:
    std::vector<Listed> m_listed;
    bool m_converts;
};

class FitCheckTest : public ::testing::Test {
protected:
    // The run's rules for a two-hour movie at 23.976 frames a second.
    static SubtitleFileRules Rules() {
        SubtitleFileRules rules;
        rules.languageTag = "en";
        rules.frameRate = 23.976;
        // An empty result means the text fits. A text in which no last cue end is found is not
        // judged at all, and so is not refused here.
        rules.misfit = [](std::string_view text,
                          const SubtitleKind& kind) -> std::optional<std::string> {
            const auto end = LastCueEnd(text, 23.976);
            return end ? Misfit(*end, minutes(120), kind.foreignPartsOnly) : std::nullopt;
        };
        return rules;
    }

    DownloadResult Run(ListedSource& source, bool all = false) {
        MovieKeys movie;
        movie.path = m_folder / "Heat.mkv";
        // Only the path is set in the keys; it decides the folder and the base name of the
        // installed files.
        return SearchAndDownload(source, movie, {"ENG", "eng"}, all, {}, Rules());
    }

    TempDir m_folder;
};

} // namespace

TEST_F(FitCheckTest, ResultsThatDoNotFitArePassedOverUntilOneFitsAndNoneAfterItIsFetched) {
    // The movie lasts 7200 seconds: 7512 is 312 too many, and 3130 seconds is 52 whole minutes.
    // 7100 fits; 7000 would fit too, but must stay unfetched.
    ListedSource source({{EndingAt(std::chrono::seconds(7512))}, // 5 min 12 s after the movie
                         {EndingAt(std::chrono::seconds(3130))}, // 52 min
                         {EndingAt(std::chrono::seconds(7100))},
                         {EndingAt(std::chrono::seconds(7000))}},
                        false);
    const DownloadResult result = Run(source);
    EXPECT_THAT(source.fetched, ElementsAre("0", "1", "2"));
    EXPECT_EQ(result.installed, 1);
    EXPECT_TRUE(result.Served());
    EXPECT_EQ(ReadFile(m_folder / "Heat.en.srt"), EndingAt(std::chrono::seconds(7100)));
    EXPECT_EQ(ServedOutcome(result).English(),
              "served by name: Heat.1995.BluRay-GRP; agreed: nothing; differed: nothing; passed "
              "over a result that ends 5 min 12 s after the movie; passed over a "
              "result that covers only the first 52 min");
}

TEST_F(FitCheckTest, NoneThatFitsServesNothingAndSaysWhy) {
    // The second text ends after 30 minutes and is marked as foreign parts only. The third is
    // refused for its 25 fps before its two-second length could matter.
    ListedSource source({{EndingAt(std::chrono::seconds(7512))},
                         {EndingAt(std::chrono::seconds(1800)), true, std::nullopt, {false, true}},
                         {"1\n00:00:01,000 --> 00:00:02,000\nHi\n", true, 25.0}},
                        false);
    const DownloadResult result = Run(source, true);
    // The foreign parts alone may end early; one timed for another rate is not even fetched
    // from a source that cannot convert it.
    EXPECT_THAT(source.fetched, ElementsAre("0", "1"));
    // A forced subtitle alone does not count as served, even though a file was installed.
    EXPECT_FALSE(result.Served());
    EXPECT_EQ(result.forcedInstalled, 1);
    // Numbered among the forced ones alone, whatever the full ones passed over.
    EXPECT_TRUE(std::filesystem::exists(m_folder / "Heat.en.forced.srt"));
    EXPECT_EQ(NothingServedOutcome(result).English(),
              "no subtitle (passed over a result that ends 5 min 12 s after the movie and a "
              "result that is timed for 25 fps, the movie for 23.976); a forced subtitle (foreign "
              "parts only) installed too");
}

TEST_F(FitCheckTest, AHashMatchIsNeitherJudgedNorConvertedAndASourceThatConvertsIsAskedTo) {
    // 9000 seconds is half an hour past the movie's end and the rate differs too, yet the text is
    // installed. The bare "0" below shows that no conversion was requested, although this source
    // offers it.
    ListedSource hashed({{EndingAt(std::chrono::seconds(9000)), false, 25.0}}, true);
    EXPECT_EQ(Run(hashed).installed, 1);
    EXPECT_THAT(hashed.fetched, ElementsAre("0"));

    // Both runs install under the same name in the same folder, so the first file is removed
    // before the second run.
    std::filesystem::remove(m_folder / "Heat.en.srt");
    ListedSource converting({{EndingAt(std::chrono::seconds(7000)), true, 25.0}}, true);
    const DownloadResult result = Run(converting);
    EXPECT_THAT(converting.fetched, ElementsAre("0 converted to 23.976"));
    EXPECT_EQ(result.converted, (FrameRateChange{25.0, 23.976}));
    EXPECT_EQ(ServedOutcome(result).English(),
              "served by name: Heat.1995.BluRay-GRP; agreed: nothing; differed: nothing; converted "
              "from 25 to 23.976 frames a second");
}
