/*
 * Runs the Gestdown source against a fake service on a loopback port and checks which requests it
 * sends, which subtitle ends up beside the movie, how long it waits and what kind of failure it
 * throws. A test loads the fake with shows and queued answers, then has a movie file written and
 * searched for; the movie's path carries the show, season, episode and release. The fixture's
 * sources record their waits instead of sleeping. Recorded waits and requests add up through a
 * whole test.
 */
#include "gestdown/GestdownSource.h"

#include "gestdown/GestdownDescription.h"
#include "releases/ReleaseNameReader.h"
#include "sources/SearchAndDownload.h"
#include "support/EnglishText.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::gestdown;
using namespace lorvent::test;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

constexpr const char* ShowId = "6f1e2d3c-0000-4000-8000-00000000a1b2";
constexpr const char* DownloadPath = "/subtitles/download/";

// The subtitle the service serves at DownloadPath + `id`: it names its id.
std::string SrtOf(const std::string& id) {
    return "1\n00:00:01,000 --> 00:00:02,000\nThe ferry " + id + "\n";
}

// One answer the fake gives to the subtitle search.
struct Answer {
    int status = 200;
    std::string body;
    std::string retryAfter = {};
};

// One subtitle the subtitle search lists; its id is its place in the list and its version,
// such as "2-KILLERS".
struct Listed {
    std::string version;
    bool completed = true;
    int downloads = 0;
    bool hearingImpaired = false;
};

// The subtitle search's answer for the third episode of the second season of `show`, as the
// service names it.
std::string EpisodeAnswer(const std::vector<Listed>& subtitles,
                          const std::string& show = "Harbour Nights") {
    std::string list;
    // The id is the same "x" in every entry, so the right subtitle can be told just by
    // `downloadUri`, which holds place and version: a third entry of version KILLERS gets
    // "/subtitles/download/2-KILLERS". The strings are pasted in unescaped, so a quote in a
    // version or show name would break the JSON.
    for (std::size_t place = 0; place < subtitles.size(); ++place) {
        const Listed& listed = subtitles[place];
        list += std::string(list.empty() ? "" : ",") + R"j({"subtitleId":"x","version":")j" +
                listed.version + R"j(","completed":)j" + (listed.completed ? "true" : "false") +
                R"j(,"hearingImpaired":)j" + (listed.hearingImpaired ? "true" : "false") +
                R"j(,"corrected":true,"hd":false,"downloadUri":")j" + DownloadPath +
                std::to_string(place) + "-" + listed.version +
                R"j(","language":"English","discovered":"2024-01-02T03:04:05",)j" +
                R"j("downloadCount":)j" + std::to_string(listed.downloads) + "}";
    }
    return R"j({"matchingSubtitles":[)j" + list +
           R"j(],"episode":{"season":2,"number":3,"title":"The Ferry","show":")j" + show +
           R"j(","discovered":"2024-01-01T00:00:00"}})j";
}

// A show as the show search lists it.
struct Show {
    std::string id;
    std::string name;
};

// A stand-in for Gestdown on a loopback port, in the shapes of its REST API: the show search
// by name (a show of exactly that name alone, else every show whose name holds it, else 404),
// the subtitles of an episode in a language (answered from a queue, so that a test can have
// the show refreshed first), and the download of a subtitle.
class FakeGestdown {
public:
    FakeGestdown() {
        // The handlers run on the server's threads while the test sets shows and answers, so those
        // that read m_shows or m_answers hold the mutex. The name arrives decoded here, while
        // Calls() gives the target as sent, with %20 for a space.
        m_server.Http().Get(R"j(/shows/search/(.+))j", [this](const httplib::Request& request,
                                                              httplib::Response& response) {
            const std::string searched = request.matches[1];
            const std::lock_guard lock(m_mutex);
            std::vector<Show> found;
            // An exact name replaces whatever was found and makes the second loop add nothing.
            // With the default shows, "Harbour Nights" gives ShowId alone although "Harbour Nights
            // (UK)" holds the name too; "Harbour" would give both.
            for (const Show& show : m_shows) {
                if (show.name == searched)
                    found = {show};
            }
            for (const Show& show : m_shows) {
                if (found.empty() || found.front().name != searched) {
                    if (show.name.find(searched) != std::string::npos)
                        found.push_back(show);
                }
            }
            if (found.empty()) {
                response.status = 404;
                response.set_content("Couldn't find show: " + searched, "text/plain");
                return;
            }
            std::string list;
            for (const Show& show : found)
                list += std::string(list.empty() ? "" : ",") + R"j({"id":")j" + show.id +
                        R"j(","name":")j" + show.name + R"j(","nbSeasons":2,"seasons":[1,2],)j" +
                        R"j("tvDbId":null})j";
            response.set_content(R"j({"shows":[)j" + list + "]}", "application/json");
        });
        m_server.Http().Get(
            R"j(/subtitles/get/.*)j", [this](const httplib::Request&, httplib::Response& response) {
                const std::lock_guard lock(m_mutex);
                // The answer is copied before the queue moves on. The last one is never popped, so
                // one queued answer serves any number of searches; an empty queue answers 404.
                const Answer answer = m_answers.empty() ? Answer{404, "{}"} : m_answers.front();
                if (m_answers.size() > 1)
                    m_answers.pop_front();
                response.status = answer.status;
                if (!answer.retryAfter.empty())
                    response.set_header("Retry-After", answer.retryAfter);
                response.set_content(answer.body, "application/json");
            });
        m_server.Http().Get(std::string(DownloadPath) + "(.+)",
                            [](const httplib::Request& request, httplib::Response& response) {
                                response.set_content(SrtOf(request.matches[1]), "text/srt");
                            });
    }

    std::string Endpoint() const { return m_server.Url(); }
    // The subtitle search answers these in turn, the last one from then on.
    void Answers(std::deque<Answer> answers) {
        const std::lock_guard lock(m_mutex);
        m_answers = std::move(answers);
    }
    void Shows(std::vector<Show> shows) {
        const std::lock_guard lock(m_mutex);
        m_shows = std::move(shows);
    }
    // Goes back to the creation of the fake, so a test that searches several times has to note the
    // size before a search and compare what comes after it.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const RecordedRequest& request : m_server.Requests())
            calls.push_back(request.method + " " + request.target);
        return calls;
    }

private:
    LoopbackServer m_server;
    std::mutex m_mutex;
    std::deque<Answer> m_answers;
    std::vector<Show> m_shows{{"0", "Harbour Nights (UK)"}, {ShowId, "Harbour Nights"}};
};

class GestdownSourceTest : public ::testing::Test {
protected:
    // The source gets a callback that notes each wait and returns at once, so tests of long waits
    // take no time. The callback holds `this`, so the source must not outlive the fixture. The
    // budget is handed over here: a test that changes m_waitBudget has to do so first.
    GestdownSource Source(const std::string& endpoint = {}) {
        return GestdownSource(QuickHttpClient(),
                              {endpoint.empty() ? m_service.Endpoint() : endpoint,
                               [this](std::chrono::milliseconds wait) { m_waits.push_back(wait); },
                               m_waitBudget});
    }
    // Writes a real file, since the subtitle is installed beside it, and reads the release from
    // the whole path, so folders such as "Harbour Nights/Season 2" can supply the show and season.
    MovieKeys Movie(const std::string& name) {
        const std::filesystem::path movie = m_folder / name;
        WriteFile(movie, "movie");
        return {movie, {}, {}, {}, releases::ReadMovieRelease(movie)};
    }
    // The movie `name` searched for in English by `source`, and the subtitle installed beside
    // it.
    DownloadResult Outcome(GestdownSource& source, const std::string& name,
                           const SubtitleFileRules& rules = {}) {
        return SearchAndDownload(source, Movie(name), {"ENG", "eng"}, false, {}, rules);
    }
    // Builds a new source for each call, so nothing a source remembers, such as the waits it has
    // used up, passes to the next search. A test about several searches in one run uses the
    // overload that takes a source.
    DownloadResult Outcome(const std::string& name, const SubtitleFileRules& rules = {}) {
        GestdownSource source = Source();
        return Outcome(source, name, rules);
    }
    SourceFailure Failure(GestdownSource& source, const std::string& name = Episode) {
        try {
            Outcome(source, name);
        } catch (const SourceFailure& failure) {
            return failure;
        }
        ADD_FAILURE() << "no failure";
        return SourceFailure(SourceStep::Search, FailureReach::Movie, "");
    }
    SourceFailure Failure(const std::string& endpoint = {}) {
        GestdownSource source = Source(endpoint);
        return Failure(source);
    }
    std::string Installed(const std::string& name) {
        return ReadFile((m_folder / name).replace_extension(".srt"));
    }

    static constexpr const char* Episode = "Harbour.Nights.S02E03.720p.HDTV.x264-KILLERS.mkv";
    // Neither the place nor the download count leads to the right subtitle: the first has the
    // movie's release and 900 downloads but is unfinished, the second is finished but of another
    // release, the third is finished and of the right release with only 10 downloads. The expected
    // download is thus "2-KILLERS".
    const std::string Found =
        EpisodeAnswer({{"KILLERS", false, 900}, {"WEB-DL", true, 500}, {"KILLERS", true, 10}});
    TempDir m_folder;
    FakeGestdown m_service;
    std::vector<std::chrono::milliseconds> m_waits;
    std::chrono::seconds m_waitBudget = WaitBudget;
};

} // namespace

TEST_F(GestdownSourceTest,
       AnEpisodeIsFoundByShowSeasonAndEpisodeAndTheFinishedSubtitleOfItsRelease) {
    m_service.Answers({{200, Found}});
    // Made as a run makes it, from its description and the endpoint of its name.
    SourceEnvironment environment{QuickHttpClient()};
    environment.endpoints["gestdown"] = m_service.Endpoint();
    const std::unique_ptr<SubtitleSource> source =
        Description().make({{"Ask", "true"}}, {}, environment);
    // The file name gives episode 3 and the group KILLERS; the show and season 2 come from the
    // folders. The subtitle request therefore ends in /2/3/en.
    const std::filesystem::path movie =
        m_folder / "Harbour Nights/Season 2/03 - The Ferry x264-KILLERS.mkv";
    WriteFile(movie, "movie");
    const DownloadResult outcome = SearchAndDownload(
        *source, {movie, {}, {}, {}, releases::ReadMovieRelease(movie)}, {"ENG", "eng"}, false, {});
    EXPECT_THAT(m_service.Calls(),
                ElementsAre("GET /shows/search/Harbour%20Nights",
                            std::string("GET /subtitles/get/") + ShowId + "/2/3/en",
                            std::string("GET ") + DownloadPath + "2-KILLERS"));
    EXPECT_EQ(outcome.installed, 1);
    EXPECT_EQ(ReadFile(m_folder / "Harbour Nights/Season 2/03 - The Ferry x264-KILLERS.srt"),
              SrtOf("2-KILLERS"));
    ASSERT_TRUE(outcome.byName);
    EXPECT_EQ(outcome.byName->release, "KILLERS");
}

TEST_F(GestdownSourceTest, AnUnknownShowAndAnUnknownEpisodeHaveNoSubtitle) {
    // Three ways to nothing: the show search answers 404, the subtitle search answers 404 for a
    // known show, and it answers 200 with an empty list. A SourceFailure thrown here would fail
    // the test, so none of them may count as a failure.
    EXPECT_EQ(Outcome("Unknown.Show.S01E01.HDTV.x264-KILLERS.mkv").listedCount, 0);
    EXPECT_EQ(Outcome(Episode).listedCount, 0); // the episode search answers 404
    // An episode the service does not hold yet: it fetches it for a later search.
    m_service.Answers({{200, EpisodeAnswer({})}});
    EXPECT_EQ(Outcome(Episode).listedCount, 0);
}

// What the service's searches cannot name is not asked, rather than found to have nothing.
TEST_F(GestdownSourceTest, WhatItsSearchesCannotNameIsNotAsked) {
    GestdownSource source = Source();
    const SourceLanguage english{"ENG", "eng"};
    const struct {
        const char* movie;
        SourceLanguage language;
        std::optional<std::string> why;
    } cases[] = {
        {Episode, english, std::nullopt},
        {"Heat.1995.1080p.BluRay.x264-GRP.mkv", english, "TV episodes only"},
        {"[Group] Harbour Nights - 07 (1080p) [ABCD1234].mkv", english, "the name tells no season"},
        {"It.S01E01.720p.HDTV.mkv", english, "the show's name has fewer than 3 characters"},
        {Episode, {"FIL", "fil"}, "Gestdown has no language for the code \"FIL\""},
    };
    for (const auto& c : cases) {
        const SourceLanguage& language = c.language;
        const MovieKeys movie = Movie(c.movie);
        EXPECT_EQ(test::EnglishOf(source.WhyNotAsked(movie, language)), c.why)
            << c.movie << " " << language.code;
        // The case that can be asked is checked through WhyNotAsked alone, because searching for
        // it would send requests and break the last expectation. The others are searched, to show
        // that the source sends nothing even then.
        if (c.why) {
            EXPECT_EQ(SearchAndDownload(source, movie, language, false, {}).listedCount, 0);
        }
    }
    releases::ReleaseFacts untitled;
    untitled.season = 2;
    untitled.episodes = {3};
    EXPECT_EQ(
        test::EnglishOf(source.WhyNotAsked({m_folder / "03.mkv", {}, {}, {}, untitled}, english)),
        "the name tells no show");
    EXPECT_TRUE(m_service.Calls().empty());
}

// Of the subtitles of one release, the run's hearing-impaired choice decides which is taken.
TEST_F(GestdownSourceTest, TheHearingImpairedChoiceOrdersTheSubtitlesOfOneRelease) {
    // One queued answer serves all three searches. Entry 0 is for the hearing impaired and has 900
    // downloads, entry 1 is not and has 10, so Avoid has to take the less downloaded one.
    m_service.Answers(
        {{200, EpisodeAnswer({{"KILLERS", true, 900, true}, {"KILLERS", true, 10}})}});
    const struct {
        const char* folder;
        HearingImpairedChoice choice;
        std::string installed;
    } cases[] = {
        {"either", HearingImpairedChoice::Either, "0-KILLERS"},
        {"avoid", HearingImpairedChoice::Avoid, "1-KILLERS"},
        {"prefer", HearingImpairedChoice::Prefer, "0-KILLERS"},
    };
    for (const auto& c : cases) {
        // A folder per case keeps the subtitle installed by one case from lying beside the movie
        // of the next.
        const std::string name = std::string(c.folder) + "/" + Episode;
        SubtitleFileRules rules;
        rules.hearingImpaired = c.choice;
        EXPECT_EQ(Outcome(name, rules).installed, 1) << c.folder;
        EXPECT_EQ(Installed(name), SrtOf(c.installed)) << c.folder;
    }
}

// Shows of one name are told apart by a year or a country in brackets; the one of the year the
// movie's name tells comes first.
TEST_F(GestdownSourceTest, AShowListedWithAYearOrACountryIsTheShowOfTheTitle) {
    // No show bears the plain name, so a search for "Harbour Nights" lists all four and the source
    // is expected to take "a". "Harbour Nights US" is part of no name and gets a 404, after which
    // the source searches again with the country in brackets. The fourth show holds the title too,
    // but goes on with other words.
    m_service.Shows({{"a", "Harbour Nights (2010)"},
                     {"b", "Harbour Nights (2019)"},
                     {"c", "Harbour Nights (US)"},
                     {"d", "Harbour Nights of Old"}});
    const struct {
        const char* movie;
        std::vector<std::string> searched;
        Show show;
    } cases[] = {
        {"Harbour.Nights.S02E03.720p.HDTV.x264-KILLERS.mkv",
         {"Harbour%20Nights"},
         {"a", "Harbour Nights (2010)"}},
        {"Harbour.Nights.2019.S02E03.720p.HDTV.x264-KILLERS.mkv",
         {"Harbour%20Nights%20%282019%29"},
         {"b", "Harbour Nights (2019)"}},
        {"Harbour Nights (2010)/Season 2/03 - The Ferry x264-KILLERS.mkv",
         {"Harbour%20Nights%20%282010%29"},
         {"a", "Harbour Nights (2010)"}},
        {"Harbour.Nights.US.S02E03.720p.HDTV.x264-KILLERS.mkv",
         {"Harbour%20Nights%20US", "Harbour%20Nights%20%28US%29"},
         {"c", "Harbour Nights (US)"}},
    };
    for (const auto& c : cases) {
        m_service.Answers({{200, EpisodeAnswer({{"KILLERS"}}, c.show.name)}});
        const std::size_t before = m_service.Calls().size();
        EXPECT_EQ(Outcome(c.movie).installed, 1) << c.movie;
        const std::vector<std::string> calls = m_service.Calls();
        std::vector<std::string> expected;
        for (const std::string& searched : c.searched)
            expected.push_back("GET /shows/search/" + searched);
        expected.push_back("GET /subtitles/get/" + c.show.id + "/2/3/en");
        expected.push_back(std::string("GET ") + DownloadPath + "0-KILLERS");
        EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(before),
                                           calls.end()),
                  expected)
            << c.movie;
    }
}

TEST_F(GestdownSourceTest, AShowBeingRefreshedIsAskedAgainAfterWaitsThatGrow) {
    // Each 423 costs one wait before the next try: the first waits the 5 seconds of its
    // Retry-After, the two without that header wait RefreshWait and then twice as long. The fourth
    // answer ends the waiting.
    m_service.Answers({{423, "", "5"}, {423, ""}, {423, ""}, {200, Found}});
    EXPECT_EQ(Outcome(Episode).installed, 1);
    EXPECT_THAT(m_waits, ElementsAre(5s, RefreshWait, 2 * RefreshWait));
}

// However many episodes it refreshes for, the source waits no more than its budget in a run,
// then leaves the run with one failure.
TEST_F(GestdownSourceTest, ARefreshThatOutlastsTheRunsWaitsTakesTheSourceOutOfTheRun) {
    // The single answer below repeats, so the show never gets ready. The waits double from 1
    // second: 1 + 2 + 4 + 8 = 15, which leaves 5 of the 20 seconds, so the fifth wait is cut to 5
    // instead of 16.
    m_waitBudget = 20s;
    m_service.Answers({{423, "", "1"}});
    GestdownSource source = Source();
    const SourceFailure failure = Failure(source);
    EXPECT_EQ(failure.Reach(), FailureReach::Source);
    EXPECT_TRUE(failure.Refused());
    EXPECT_EQ(failure.Cause(), "Gestdown was still refreshing after Lorvent waited 20 seconds for "
                               "it in this run (HTTP/1.1 423 Locked).");
    EXPECT_THAT(m_waits, ElementsAre(1s, 2s, 4s, 8s, 5s));
    // A later episode waits no more.
    EXPECT_EQ(Failure(source, "Harbour.Nights.S02E04.720p.HDTV.x264-KILLERS.mkv").Reach(),
              FailureReach::Source);
    EXPECT_EQ(m_waits.size(), 5u);
}

TEST_F(GestdownSourceTest, TooManyRequestsWaitWhenAskedAndOtherwiseStopTheSource) {
    m_service.Answers({{429, "", "3"}, {200, Found}});
    EXPECT_EQ(Outcome(Episode).installed, 1);
    EXPECT_THAT(m_waits, ElementsAre(3s));

    // No wait at all, one past what is left, or one past any clock: none is made.
    for (const std::string retryAfter : {"", "61", "9223372036854775807"}) {
        // Failure() builds a new source each time, so the 3 seconds waited above take nothing from
        // its budget. The last value is the largest signed 64-bit number, which would overflow
        // when turned from seconds into milliseconds.
        m_service.Answers({{429, "Too many requests", retryAfter}});
        const SourceFailure failure = Failure();
        EXPECT_EQ(failure.Reach(), FailureReach::Source);
        EXPECT_THAT(failure.Cause(), ::testing::HasSubstr("Gestdown refused too many requests"));
    }
    EXPECT_EQ(m_waits.size(), 1u);
}

TEST_F(GestdownSourceTest, ADownloadCountBeyondAnyNumberCountsAsNone) {
    std::string answer = EpisodeAnswer({{"KILLERS", true, 7}});
    // Replaces the 17 characters of "downloadCount":7, quotes included, by a number that is valid
    // JSON but fits no built-in integer type. The subtitle still has to be installed.
    answer.replace(answer.find("\"downloadCount\":7"), 17, "\"downloadCount\":1e64");
    m_service.Answers({{200, answer}});
    EXPECT_EQ(Outcome(Episode).installed, 1);
}

TEST_F(GestdownSourceTest, ABrokenAnswerIsTheMoviesFailure) {
    // Status 200 with a JSON text that stops inside its list. The failure stays with this movie,
    // unlike the refusals above, which take the source out of the run.
    m_service.Answers({{200, R"j({"matchingSubtitles": [)j"}});
    const SourceFailure failure = Failure();
    EXPECT_EQ(failure.Reach(), FailureReach::Movie);
    EXPECT_THAT(failure.Cause(),
                ::testing::StartsWith("The subtitle search of Gestdown is not valid JSON"));
}

TEST_F(GestdownSourceTest, AServiceOutOfReachIsNotAskedAgain) {
    EXPECT_EQ(Failure(RefusingUrl()).Reach(), FailureReach::Unreachable);
}
