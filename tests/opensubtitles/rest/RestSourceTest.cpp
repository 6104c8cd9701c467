/*
 * Runs RestSource against a fake service and checks the requests it sends, the files left in the
 * movie's folder and the DownloadResult. The fixture writes a tiny movie and gives the service its
 * results by hash. Outcome builds and starts a new source, computes the movie's keys and hands
 * both to SearchAndDownload; Run and ByName are built on it. Results, file bytes and quota have to
 * be set before that call, as the service is asked during it. Folder, recorded requests and
 * repaint count carry over from one call to the next within a test.
 */
#include "opensubtitles/rest/RestSource.h"

#include "opensubtitles/common/OpenSubtitlesHash.h"
#include "releases/ReleaseNameReader.h"
#include "sources/SearchAndDownload.h"
#include "support/FakeRestService.h"
#include "support/FolderSnapshot.h"
#include "support/KeptNotices.h"
#include "support/RecordingWaiter.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QLocale>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::rest;
using namespace lorvent::test;
using ::testing::ElementsAre;

namespace {

// A movie of the bytes 01 00 00 00 00 00 00 00, whose hash is 10: "a" to the XML-RPC
// service, "000000000000000a" to the REST one.
constexpr const char* MovieHash = "000000000000000a";

class RestSourceTest : public ::testing::Test {
protected:
    RestSourceTest() {
        // The length is given because the text would otherwise end at its first zero byte. The
        // hash adds the file's size to the sums of its first and last windows, which are the same
        // eight bytes here: 8 + 1 + 1 = 10.
        WriteFile(m_movie, std::string("\x01\0\0\0\0\0\0\0", 8));
        // Four of these five count as hash matches. The second is marked as none by its false, and
        // the fourth, with id 0 and no name, is a match without a file to ask for. The last has no
        // extension, so its installed file has none either.
        m_service.SetResults("hr", MovieHash,
                             {{9120001, "Heat.1995.srt"},
                              {9120002, "Heat.guessed.srt", false},
                              {9120003, "heat.ass"},
                              {0, ""},
                              {9120005, "subs/Heat"}});
        // Zero, 0xFF and CR LF show that the bytes reach the disk unchanged. The ten bytes take in
        // the zero that closes the literal.
        m_service.SetFileBytes(9120001, std::string("first\r\n\0\xFF", 10));
        m_service.SetFileBytes(9120003, "third");
        m_service.SetFileBytes(9120005, "fifth");
    }

    // A search in `language` without an account, and its installs.
    DownloadResult Outcome(bool allSubtitles, bool byName = false,
                           const SourceLanguage& language = {"HRV", "hrv"},
                           const SubtitleFileRules& rules = {}) {
        RestClientSettings settings;
        settings.endpoint = m_service.Endpoint();
        settings.apiKey = FakeRestService::ApiKey;
        // A run converts frame rates only where it knows the movie's, which it scores with, and
        // keeps the results after the best only when it judges how they fit.
        RestSource source(QuickHttpClient(), settings, {}, nullptr, m_notices, byName,
                          rules.machineMadeAllowed, m_waiter,
                          NameChoice{rules.frameRate.has_value(), rules.misfit != nullptr});
        // Starting without a login has to succeed, and leaves nothing in ApiCalls(): the lists the
        // tests compare begin with the search.
        EXPECT_TRUE(source.Start({}));
        // The keys are made anew from m_movie on each call, so a rename by ByName changes the
        // release read from the path while the hash, taken from the content, stays the same.
        MovieKeys movie{m_movie,
                        {},
                        {},
                        OpenSubtitlesHash(MovieWindows(m_movie)),
                        releases::ReadMovieRelease(m_movie)};
        // The rate used for scoring and the one used for converting come from the same rule, so
        // the two cannot disagree.
        movie.release.frameRate = rules.frameRate;
        // The callback runs once for each file installed, which lets m_repaints stand for the
        // number of installs.
        return SearchAndDownload(
            source, movie, language, allSubtitles,
            [this](const std::filesystem::path&) { ++m_repaints; }, rules);
    }
    // The movie renamed to `name` (with folders, when it names some), asked for in English by
    // name: the hash finds nothing in English.
    DownloadResult ByName(const std::string& name, const SubtitleFileRules& rules = {}) {
        const std::filesystem::path movie = m_folder / name;
        // The rename fails unless the folders named in the path are there already.
        std::filesystem::create_directories(movie.parent_path());
        std::filesystem::rename(m_movie, movie);
        // Outcome reads m_movie, so it has to follow the file; the old path no longer exists.
        m_movie = movie;
        return Outcome(false, true, {"ENG", "eng"}, rules);
    }
    // Gives the number of results listed, not installed: with the fixture's results it is 4 even
    // when one file or none is written.
    int Run(bool allSubtitles) { return Outcome(allSubtitles).listedCount; }

    // Has to stay above m_movie, whose initial value is built from it, as members are initialised
    // in the order they are declared.
    TempDir m_folder;
    std::filesystem::path m_movie = m_folder / "Heat.mkv";
    FakeRestService m_service;
    RecordingWaiter m_waiter;
    int m_repaints = 0;
    test::KeptNotices m_notices;
};

} // namespace

TEST_F(RestSourceTest, EveryHashMatchIsInstalledUnderItsNumberWithAllSubtitles) {
    // The matches are numbered 1 to 4 in the order listed. Number 1 is left out of the name,
    // number 3 has no file, and so the last becomes Heat(4).
    EXPECT_EQ(Run(true), 4);
    // The guess by name neither counts nor takes a number; the match without a file does.
    EXPECT_EQ(SnapshotFolder(m_folder.Path()),
              FolderSnapshot({{"Heat.mkv", std::string("\x01\0\0\0\0\0\0\0", 8)},
                              {"Heat.srt", std::string("first\r\n\0\xFF", 10)},
                              {"Heat(2).ass", "third"},
                              {"Heat(4)", "fifth"}}));
    // Three repaints and three downloads for four matches: the one without a file is neither asked
    // for nor installed.
    EXPECT_EQ(m_repaints, 3);
    EXPECT_THAT(m_service.ApiCalls(),
                ElementsAre("GET /subtitles?languages=hr&moviehash=000000000000000a",
                            "POST /download", "POST /download", "POST /download"));
}

TEST_F(RestSourceTest, OnlyTheFirstMatchIsInstalledOtherwiseAndAllAreCounted) {
    EXPECT_EQ(Run(false), 4);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "Heat.srt"));
    // The movie and one subtitle.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 2);
    EXPECT_EQ(m_repaints, 1);
    // One search and one download; the matches after the first are counted from the search alone.
    EXPECT_EQ(m_service.ApiCalls().size(), 2u);
}

TEST_F(RestSourceTest, AnExistingFileIsNeverReplaced) {
    WriteFile(m_folder / "Heat.srt", "mine");
    EXPECT_EQ(Run(false), 4);
    // The subtitle keeps the name the service gave it.
    EXPECT_EQ(ReadFile(m_folder / "Heat.srt"), "mine");
    EXPECT_EQ(ReadFile(m_folder / "Heat.1995.srt"), std::string("first\r\n\0\xFF", 10));

    // With that name taken too, nothing is written at all.
    WriteFile(m_folder / "Heat.1995.srt", "also mine");
    // The count stays 4 although nothing can be written, since it tells what the search listed.
    EXPECT_EQ(Run(false), 4);
    EXPECT_EQ(ReadFile(m_folder / "Heat.srt"), "mine");
    EXPECT_EQ(ReadFile(m_folder / "Heat.1995.srt"), "also mine");
    // The movie and the two files written by the test: no numbered name is tried as a third way
    // out.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 3);
}

TEST_F(RestSourceTest, AUsedUpQuotaStopsTheDownloadsAndSaysWhenItRenews) {
    // The first download uses up the quota, so the second is the one refused.
    m_service.SetRemainingDownloads(1);
    const DownloadResult outcome = Outcome(true);
    EXPECT_EQ(outcome.listedCount, 4);
    EXPECT_EQ(outcome.installed, 1);
    // One installed subtitle is enough for the language to count as served, even though the source
    // stopped afterwards.
    EXPECT_TRUE(outcome.Served());
    ASSERT_TRUE(outcome.sourceStopped);
    // The failure reaches the whole source, not just this movie, which is why the notice says that
    // it is not asked again in this run.
    EXPECT_EQ(outcome.sourceStopped->Reach(), FailureReach::Source);
    // The renewal is a UTC time but is told in local time and in the user's short format. The
    // expected text is built the same way, so the test holds in any time zone and locale.
    const QDateTime renewal(QDate(2026, 12, 17), QTime(0, 0), Qt::UTC);
    ASSERT_EQ(m_notices.told.size(), 1u);
    EXPECT_EQ(m_notices.told[0],
              "The download limit of OpenSubtitles is reached; it renews on " +
                  QLocale().toString(renewal.toLocalTime(), QLocale::ShortFormat).toStdString() +
                  ".\nOpenSubtitles is not asked again in this run.");
    // The search, the download that was served and the one that was refused. The last match is not
    // asked for any more.
    EXPECT_EQ(m_service.ApiCalls().size(), 3u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 2);
}

TEST_F(RestSourceTest, WhenTheHashFindsNothingAMovieIsSearchedByTitleAndYearAndTheBestFitTaken) {
    // The movie is a 1080p BluRay release by GRP. The first result comes from a DVD; the second
    // shares the source and the year but neither group nor resolution. It is still the closer of
    // the two, and wins although it is listed later.
    m_service.SetNameResults("en", "heat",
                             {{7001, "a.srt", false, "en", "Heat.1995.DVDRip.XviD-DVD", 9000},
                              {7002, "b.srt", false, "en", "Heat.1995.720p.BluRay.x264-OTHER", 40},
                              {7003, "c.srt", false, "en", "Heat.1995.1080p.BluRay.x264-GRP", 3,
                               "Heat", 1995, 0, 0, true}});
    m_service.SetFileBytes(7002, "by name");
    const DownloadResult outcome = ByName("Heat.1995.1080p.BluRay.x264-GRP.mkv");
    // The search by name goes out only after the one by hash found nothing. Title and year, read
    // from the file name, are sent apart, the title in lower case, and the parameters are in
    // alphabetical order.
    EXPECT_THAT(m_service.ApiCalls(),
                ElementsAre("GET /subtitles?languages=en&moviehash=000000000000000a",
                            "GET /subtitles?ai_translated=exclude&languages=en&machine_translated="
                            "exclude&query=heat&type=movie&year=1995",
                            "POST /download"));
    EXPECT_EQ(ReadFile(m_folder / "Heat.1995.1080p.BluRay.x264-GRP.srt"), "by name");
    EXPECT_EQ(outcome.installed, 1);
    // The machine translation of the very release is not taken, whatever the answer says.
    EXPECT_EQ(outcome.byName,
              (NameMatch{"Heat.1995.720p.BluRay.x264-OTHER",
                         {"source BluRay", "year 1995"},
                         {"group OTHER (not GRP)", "resolution 720p (not 1080p)"}}));
}

TEST_F(RestSourceTest, AResultTimedForAnotherFrameRateIsAskedConvertedToTheMovies) {
    RestResult pal{7002, "b.srt", false, "en", "Heat.1995.720p.BluRay.x264-OTHER", 40};
    // Only the rate differs from what the movie needs: 25 here against the 23.976 set in the rules
    // below.
    pal.fps = 25;
    m_service.SetNameResults("en", "heat", {pal});
    m_service.SetFileBytes(7002, "as timed for 25");
    // The service holds different bytes for the converted file, so the installed text shows which
    // of the two was delivered.
    m_service.SetConvertedFileBytes(7002, "as timed for 23.976");
    SubtitleFileRules converting;
    converting.frameRate = 23.976;
    const DownloadResult outcome = ByName("Heat.1995.1080p.BluRay.x264-GRP.mkv", converting);
    // Kept in a variable because the iterator found next points into it.
    const std::vector<RecordedRequest> requests = m_service.Requests();
    const auto download = std::ranges::find_if(requests, [](const RecordedRequest& request) {
        return request.target == "/api/v1/download";
    });
    // An assertion that ends the test, as the next line reads through the iterator and must not do
    // so at the end of the list.
    ASSERT_NE(download, requests.end());
    EXPECT_EQ(download->body, R"({"file_id":7002,"in_fps":25,"out_fps":23.976})");
    EXPECT_EQ(ReadFile(m_folder / "Heat.1995.1080p.BluRay.x264-GRP.srt"), "as timed for 23.976");
    EXPECT_EQ(outcome.converted, (FrameRateChange{25, 23.976}));
    // The other rate is told, and weighs nothing.
    EXPECT_THAT(outcome.byName->differed, ::testing::Contains("frame rate 25 (not 23.976)"));
}

TEST_F(RestSourceTest, WhenTheBestByNameDoesNotFitTheNextBestIsTriedAndNoneAfterIt) {
    // From best to worst for this movie: 7003 is the very release, 7004 differs in the group, 7002
    // also in the resolution, and 7001 in the source. They are listed in another order so that the
    // ranking has to come from the scores.
    m_service.SetNameResults(
        "en", "heat",
        {{7001, "a.srt", false, "en", "Heat.1995.DVDRip.XviD-DVD", 9000},
         {7002, "b.srt", false, "en", "Heat.1995.720p.BluRay.x264-OTHER", 40},
         {7003, "c.srt", false, "en", "Heat.1995.1080p.BluRay.x264-GRP", 3},
         {7004, "d.srt", false, "en", "Heat.1995.1080p.BluRay.x264-OTHER", 2}});
    m_service.SetFileBytes(7003, "another cut");
    m_service.SetFileBytes(7004, "fits");
    m_service.SetFileBytes(7002, "fits too");
    SubtitleFileRules judging;
    // Gets the downloaded text and returns why it does not fit, or nothing when it does. A reason
    // has the file passed over and ends up in the outcome's misfits.
    judging.misfit = [](std::string_view text, const SubtitleKind&) -> std::optional<std::string> {
        return text == "another cut" ? std::optional<std::string>("ends 9 min after the movie")
                                     : std::nullopt;
    };
    const DownloadResult outcome = ByName("Heat.1995.1080p.BluRay.x264-GRP.mkv", judging);
    EXPECT_EQ(ReadFile(m_folder / "Heat.1995.1080p.BluRay.x264-GRP.srt"), "fits");
    // The rejected 7003 and the accepted 7004. 7002 would fit too, but is not asked for once a
    // file has been taken.
    EXPECT_EQ(std::ranges::count(m_service.ApiCalls(), "POST /download"), 2);
    EXPECT_EQ(outcome.misfits, std::vector<std::string>{"ends 9 min after the movie"});
    // The match reported is that of the installed file, not of the best-scored one that was
    // rejected.
    EXPECT_EQ(outcome.byName->release, "Heat.1995.1080p.BluRay.x264-OTHER");
}

TEST_F(RestSourceTest, AnEpisodeIsSearchedByItsShowSeasonAndEpisode) {
    m_service.SetNameResults("en", "the office",
                             {{7101, "a.srt", false, "en", "The.Office.S02E01.720p.HDTV.x264-GRP",
                               10, "The Office", 2005, 2, 1}});
    const DownloadResult outcome =
        ByName("The Office (2005)/Season 2/The.Office.S02E01.720p.HDTV.x264-GRP.mkv");
    // Entry 0 is the search by hash. S02E01 is sent as the plain numbers 2 and 1, the space in the
    // title as %20, and the 2005 of the folder is not sent at all.
    EXPECT_EQ(m_service.ApiCalls().at(1),
              "GET /subtitles?ai_translated=exclude&episode_number=1&languages=en&machine_"
              "translated=exclude&query=the%20office&season_number=2&type=episode");
    EXPECT_EQ(outcome.installed, 1);
}

TEST_F(RestSourceTest, ATitleOutsideAsciiIsSentInLowerCaseUtf8AndMatchedWithoutAccents) {
    // The capital letter C3 89 in the file name is sent as its small form C3 A9, so lower-casing
    // has to work on characters, not on single ASCII bytes. The result spells the title with a
    // plain E and still has to match.
    m_service.SetNameResults(
        "en", "am\xC3\xA9lie",
        {{7201, "a.srt", false, "en", "AMELIE.2001.DVDRip.XviD-OTHER", 10, "Amelie", 2001}});
    const DownloadResult outcome = ByName("AM\xC3\x89LIE.2001.DVDRip.XviD-GRP.avi");
    EXPECT_EQ(m_service.ApiCalls().at(1),
              "GET /subtitles?ai_translated=exclude&languages=en&machine_translated=exclude&"
              "query=am%C3%A9lie&type=movie&year=2001");
    EXPECT_EQ(outcome.installed, 1);
}

TEST_F(RestSourceTest, NothingIsDownloadedWhenNoResultFitsCloselyEnough) {
    // Each result misses in one decisive point: the first has the right year but another source,
    // the second the right source, resolution and group but another year.
    m_service.SetNameResults("en", "heat",
                             {{7001, "a.srt", false, "en", "Heat.1995.1080p.WEB-DL-WEBGRP", 9000},
                              {7002, "b.srt", false, "en", "Heat.2013.1080p.BluRay.x264-GRP", 40}});
    const DownloadResult outcome = ByName("Heat.1995.1080p.BluRay.x264-GRP.mkv");
    // Results by name that are passed over do not count as listed, and the two requests are the
    // searches: no download follows.
    EXPECT_EQ(outcome.listedCount, 0);
    EXPECT_EQ(m_service.ApiCalls().size(), 2u);
}

TEST_F(RestSourceTest, OnlyTheFirstResultsOfAHugeAnswerAreScored) {
    // The result at index 99 has to be scored and the exact release at index 2500 must not be, so
    // the test holds for any bound from 100 to 2500 results.
    std::vector<RestResult> results(3000, {7001, "a.srt", false, "en", "Heat.1995.DVDRip-DVD"});
    results[99] = {7099, "fits.srt", false, "en", "Heat.1995.720p.BluRay.x264-OTHER", 1};
    results[2500] = {7500, "better.srt", false, "en", "Heat.1995.1080p.BluRay.x264-GRP", 99999};
    m_service.SetNameResults("en", "heat", results);
    m_service.SetFileBytes(7099, "within the bound");
    const DownloadResult outcome = ByName("Heat.1995.1080p.BluRay.x264-GRP.mkv");
    EXPECT_EQ(ReadFile(m_folder / "Heat.1995.1080p.BluRay.x264-GRP.srt"), "within the bound");
    EXPECT_EQ(outcome.installed, 1);
}

TEST_F(RestSourceTest, WithoutTheChoiceOrATitleNothingIsSearchedByName) {
    // A good result is ready for this title, so only the absence of a second search keeps it from
    // being installed.
    m_service.SetNameResults("en", "heat",
                             {{7002, "b.srt", false, "en", "Heat.1995.720p.BluRay.x264-GRP", 40}});
    // First the choice is off while the file name has a title; then the choice is on, but "video"
    // gives no title to search for.
    Outcome(false, false, {"ENG", "eng"});
    ByName("video.mkv");
    EXPECT_THAT(m_service.ApiCalls(),
                ElementsAre("GET /subtitles?languages=en&moviehash=000000000000000a",
                            "GET /subtitles?languages=en&moviehash=000000000000000a"));
}

// The service tells which subtitles are for the hearing impaired, of foreign parts only, or
// made by a machine: the choices order them, name them and pass them over.
TEST_F(RestSourceTest, TheServicesFlagsOrderNameAndPassOverResults) {
    RestResult hearingImpaired{9120011, "a.srt"};
    hearingImpaired.hearingImpaired = true;
    RestResult forced{9120013, "c.srt"};
    forced.foreignPartsOnly = true;
    RestResult machineMade{9120014, "d.srt"};
    machineMade.machineTranslated = true;
    // Takes the place of the results the fixture set for the same language and hash.
    m_service.SetResults("hr", MovieHash,
                         {hearingImpaired, {9120012, "b.srt"}, forced, machineMade});
    for (const auto& [id, text] : {std::pair(9120011, "hi"), std::pair(9120012, "plain"),
                                   std::pair(9120013, "forced"), std::pair(9120014, "machine")})
        m_service.SetFileBytes(id, text);

    const auto rules = [](const char* tag, HearingImpairedChoice choice, bool machine) {
        SubtitleFileRules made;
        made.languageTag = tag;
        made.hearingImpaired = choice;
        made.machineMadeAllowed = machine;
        return made;
    };
    using enum HearingImpairedChoice;
    // The installed files are listed without the movie, which the loop adds before comparing.
    struct Case {
        const char* what;
        SubtitleFileRules rules;
        bool allSubtitles;
        FolderSnapshot installed;
    };
    // Without a language tag forced subtitles are passed over; with one, a forced subtitle is
    // installed beside the full one and takes no number. Avoiding those for the hearing impaired
    // only moves them back: in the last case "hi" becomes number 3, behind even the machine-made
    // one.
    const std::vector<Case> cases = {
        {"defaults: the first full subtitle", {}, false, {{"Heat.srt", "hi"}}},
        {"defaults, all: the forced and the machine-made passed over",
         {},
         true,
         {{"Heat.srt", "hi"}, {"Heat(2).srt", "plain"}}},
        {"preferred, with the language: a forced one beside",
         rules("hr", Prefer, false),
         false,
         {{"Heat.hr.sdh.srt", "hi"}, {"Heat.hr.forced.srt", "forced"}}},
        {"avoided",
         rules("hr", Avoid, false),
         false,
         {{"Heat.hr.srt", "plain"}, {"Heat.hr.forced.srt", "forced"}}},
        {"avoided, all, machine-made allowed",
         rules("hr", Avoid, true),
         true,
         {{"Heat.hr.srt", "plain"},
          {"Heat(2).hr.srt", "machine"},
          {"Heat(3).hr.sdh.srt", "hi"},
          {"Heat.hr.forced.srt", "forced"}}},
    };
    for (const Case& c : cases) {
        // Files left by the case before would block their names, since existing files are not
        // replaced. The movie has to stay, as Outcome reads its hash again. The loop goes over a
        // snapshot, not over the directory it is deleting from.
        for (const auto& [name, bytes] : SnapshotFolder(m_folder.Path())) {
            if (name != "Heat.mkv")
                std::filesystem::remove(m_folder / name);
        }
        const DownloadResult result = Outcome(c.allSubtitles, false, {"HRV", "hrv"}, c.rules);
        FolderSnapshot expected = c.installed;
        expected["Heat.mkv"] = std::string("\x01\0\0\0\0\0\0\0", 8);
        EXPECT_EQ(SnapshotFolder(m_folder.Path()), expected) << c.what;
        EXPECT_TRUE(result.Served()) << c.what;
    }
}

// Foreign parts only are never taken for a full subtitle: a language they alone serve is not
// served, and the run goes on to the next source or language.
TEST_F(RestSourceTest, ALanguageWithForeignPartsAloneIsNotServed) {
    RestResult forced{9120013, "c.srt"};
    forced.foreignPartsOnly = true;
    m_service.SetResults("hr", MovieHash, {forced});
    m_service.SetFileBytes(9120013, "forced");
    SubtitleFileRules withLanguage;
    withLanguage.languageTag = "hr";

    // Without a language tag the forced subtitle is only counted as passed over.
    const DownloadResult without = Outcome(false);
    EXPECT_FALSE(without.Served());
    EXPECT_EQ(without.forcedPassedOver, 1);
    // With the tag it is installed, yet the language still does not count as served.
    const DownloadResult with = Outcome(false, false, {"HRV", "hrv"}, withLanguage);
    EXPECT_FALSE(with.Served());
    EXPECT_EQ(with.forcedInstalled, 1);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "Heat.hr.forced.srt"));
}

// A run asks for no search by hash where there is none; a source does not count on that.
TEST_F(RestSourceTest, AMovieWithoutAHashIsAFailedSearchOfThatMovieAlone) {
    RestClientSettings settings;
    settings.endpoint = m_service.Endpoint();
    settings.apiKey = FakeRestService::ApiKey;
    RestSource source(QuickHttpClient(), settings, {}, nullptr, m_notices, true);
    ASSERT_TRUE(source.Start({}));
    try {
        // Search is called directly, not through SearchAndDownload, so that the exception itself
        // can be checked.
        source.Search({m_movie, {}, {}, std::nullopt, releases::ReadMovieRelease(m_movie)},
                      {"HRV", "hrv"});
        ADD_FAILURE() << "no failure";
    } catch (const SourceFailure& failure) {
        EXPECT_EQ(failure.Step(), SourceStep::Search);
        // The failure reaches this movie alone, so the source stays usable for others.
        EXPECT_EQ(failure.Reach(), FailureReach::Movie);
        EXPECT_EQ(failure.Cause(), "The movie file could not be read.");
    }
    // Nothing is sent, not even a search by name, although the source was built with that choice
    // on.
    EXPECT_TRUE(m_service.ApiCalls().empty());
}
