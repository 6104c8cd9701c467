/*
 * Runs the SubDL source against a local fake of the service and checks both the requests it sends
 * and the file it leaves beside the movie. Outcome does a complete run: it writes the movie,
 * starts the source, reads the release from the path and calls SearchAndDownload. Failure wraps it
 * for the tests that expect an exception. The fake records its calls, which is how a test proves
 * that nothing more was fetched.
 */
#include "subdl/SubDLSource.h"

#include "releases/ReleaseNameReader.h"
#include "sources/SearchAndDownload.h"
#include "support/FakeSubDLService.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::subdl;
using namespace lorvent::test;
using ::testing::ElementsAre;

namespace {

// SubDL asked through its source, on a loopback fake of the service.
class SubDLSourceTest : public ::testing::Test {
protected:
    // The movie `name` (with folders, when it names some) searched for in Croatian, and the
    // subtitle installed beside it, under `rules`.
    DownloadResult Outcome(const std::string& name,
                           const std::string& key = FakeSubDLService::ApiKey,
                           const InstalledCallback& installed = {},
                           const SubtitleFileRules& rules = {}) {
        const std::filesystem::path movie = m_folder / name;
        WriteFile(movie, "movie");
        SubDLSource source(QuickHttpClient(),
                           {m_service.Endpoint(), m_service.DownloadEndpoint(), key});
        // Expected to succeed even with a wrong key: a refused key shows up in the search, not
        // here.
        EXPECT_TRUE(source.Start({}));
        // Three of the keys stay empty, so the search has just the path and the release read from
        // it to go by.
        const MovieKeys keys{movie, {}, {}, {}, releases::ReadMovieRelease(movie)};
        return SearchAndDownload(source, keys, {"HRV", "hrv"}, false, installed, rules);
    }
    // The failure that leaves a search.
    SourceFailure Failure(const std::string& key = FakeSubDLService::ApiKey) {
        try {
            Outcome("Heat.1995.1080p.BluRay.x264-GRP.mkv", key);
        } catch (const SourceFailure& failure) {
            return failure;
        }
        // Reached when the run succeeds. The test is marked as failed, and the placeholder below
        // merely satisfies the return type.
        ADD_FAILURE() << "no failure";
        return SourceFailure(SourceStep::Search, FailureReach::Movie, "");
    }

    TempDir m_folder;
    // Each test gets a fresh fixture, so the recorded calls start empty and offers do not carry
    // over.
    FakeSubDLService m_service;
};

} // namespace

TEST_F(SubDLSourceTest, AMovieIsSearchedByTitleAndYearAndTheSubtitleThatFitsBestIsUnpacked) {
    // The second offer looks worse by its own name, a 720p WEB-DL, but also lists the very release
    // of the movie. That has to beat both the order of the offers and the name.
    m_service.SetOffers("Heat", "HR", "Heat", 1995,
                        {{"Heat.1995.DVDRip.XviD-DVD", {}, "dvd"},
                         {"Heat.1995.720p.WEB-DL-WEB",
                          {"Heat.1995.1080p.BluRay.x264-GRP"},
                          "fits",
                          "Heat.1995.BluRay.hr.srt"}});
    const DownloadResult outcome = Outcome("Heat.1995.1080p.BluRay.x264-GRP.mkv");
    // The list is exact: one search, then the archive of the chosen offer alone, with the title
    // and the year as separate parameters.
    EXPECT_THAT(m_service.Calls(),
                ElementsAre("GET /api/v1/subtitles?api_key=subdl-k3y-0f-the-test&film_name=Heat&"
                            "languages=HR&releases=1&subs_per_page=30&type=movie&year=1995",
                            "GET /subtitle/1.zip"));
    EXPECT_EQ(ReadFile(m_folder / "Heat.1995.1080p.BluRay.x264-GRP.srt"), "fits");
    // Stops the test before the next line would read an empty optional.
    ASSERT_TRUE(outcome.byName);
    // The release reported is the listed one that matched, not the offer's own name.
    EXPECT_EQ(outcome.byName->release, "Heat.1995.1080p.BluRay.x264-GRP");
}

// A search alone names the file as a run that fetches it would: after the subtitle in the
// archive, not after the archive.
TEST_F(SubDLSourceTest, ASearchAloneNamesTheFileAsTheSubtitleInTheArchiveNamesIt) {
    m_service.SetOffers("Heat", "HR", "Heat", 1995,
                        {{"Heat.1995.1080p.BluRay.x264-GRP", {}, "fits", "Heat.1995.hr.srt"}});
    std::vector<std::filesystem::path> named;
    SubtitleFileRules rules;
    // The callback still receives the path the file would have, although nothing is downloaded.
    rules.searchOnly = true;
    Outcome(
        "Heat.1995.1080p.BluRay.x264-GRP.mkv", FakeSubDLService::ApiKey,
        [&named](const std::filesystem::path& file) { named.push_back(file); }, rules);
    // The extension comes from "Heat.1995.hr.srt" inside the archive, the rest from the movie.
    EXPECT_THAT(named, ElementsAre(m_folder / "Heat.1995.1080p.BluRay.x264-GRP.srt"));
    EXPECT_EQ(m_service.Calls().size(), 1u); // the search alone
}

TEST_F(SubDLSourceTest, AnEpisodeIsSearchedByItsShowSeasonAndEpisode) {
    m_service.SetOffers("Show Name", "HR", "Show Name", 2005,
                        {{"Show.Name.S02E05.720p.HDTV.x264-GRP", {}, "episode", "e.srt", 2, 5}});
    // The file name holds only the episode; the show and the season have to come from the two
    // folders above it.
    const DownloadResult outcome = Outcome("Show Name/Season 2/E05 720p HDTV x264-GRP.mkv");
    // An episode is asked for with type=tv and without a year, although the offer has one.
    EXPECT_EQ(m_service.Calls().at(0),
              "GET /api/v1/subtitles?api_key=subdl-k3y-0f-the-test&episode_number=5&film_name="
              "Show%20Name&languages=HR&releases=1&season_number=2&subs_per_page=30&type=tv");
    EXPECT_EQ(outcome.installed, 1);
}

TEST_F(SubDLSourceTest, AnEpisodeCountedFromTheShowsStartIsSearchedWithoutASeason) {
    // With no season in the name, 112 is sent whole as the episode number and is not split into
    // season 1, episode 12. No offers are set, since just the request matters here.
    Outcome("[Group] Show Name - 112 [1080p].mkv");
    EXPECT_EQ(m_service.Calls().at(0),
              "GET /api/v1/subtitles?api_key=subdl-k3y-0f-the-test&episode_number=112&film_name="
              "Show%20Name&languages=HR&releases=1&subs_per_page=30&type=tv");
}

TEST_F(SubDLSourceTest, AMovieTheServiceDoesNotKnowHasNoSubtitle) {
    const DownloadResult outcome = Outcome("Heat.1995.1080p.BluRay.x264-GRP.mkv");
    // An unknown title is an empty result, not a failure, and the single call below shows that no
    // download was tried.
    EXPECT_EQ(outcome.listedCount, 0);
    EXPECT_EQ(m_service.Calls().size(), 1u);
}

TEST_F(SubDLSourceTest, ARefusedKeyStopsTheSourceForTheRun) {
    const SourceFailure failure = Failure("not-the-key");
    // Reach Source rather than Movie: the same key would be refused for the next movie too.
    EXPECT_EQ(failure.Reach(), FailureReach::Source);
    EXPECT_EQ(failure.Cause(), "The service refused the API key (HTTP/1.1 403 Forbidden: "
                               "not_authorized).");
}

TEST_F(SubDLSourceTest, TooManyRequestsStopTheSourceForTheRun) {
    m_service.RefuseAsTooMany(1);
    const SourceFailure failure = Failure();
    EXPECT_EQ(failure.Reach(), FailureReach::Source);
    // The cause joins the status line with the service's own message, as for the refused key.
    EXPECT_EQ(failure.Cause(), "SubDL refused too many requests (HTTP/1.1 429 Too Many Requests: "
                               "Too many requests).");
}
