#include "gestdown/GestdownSource.h"

#include "gestdown/GestdownDescription.h"
#include "releases/ReleaseNameReader.h"
#include "sources/SearchAndDownload.h"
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
constexpr const char* SubtitlePath = "/subtitles/download/0b7c9a4e-0000-4000-8000-0000000000c3";
constexpr const char* Srt = "1\n00:00:01,000 --> 00:00:02,000\nThe ferry\n";

// One answer the fake gives to the subtitle search.
struct Answer {
    int status = 200;
    std::string body;
    std::string retryAfter = {};
};

// The subtitle search's answer for the third episode of the second season: the subtitles as
// (version, completed, downloads).
std::string EpisodeAnswer(const std::vector<std::tuple<std::string, bool, int>>& subtitles) {
    std::string list;
    for (const auto& [version, completed, downloads] : subtitles)
        list += std::string(list.empty() ? "" : ",") + R"j({"subtitleId":"x","version":")j" +
                version + R"j(","completed":)j" + (completed ? "true" : "false") +
                R"j(,"hearingImpaired":false,"corrected":true,"hd":false,"downloadUri":")j" +
                (version == "KILLERS" && completed ? SubtitlePath : "/subtitles/download/other") +
                R"j(","language":"English","discovered":"2024-01-02T03:04:05",)j" +
                R"j("downloadCount":)j" + std::to_string(downloads) + "}";
    return R"j({"matchingSubtitles":[)j" + list +
           R"j(],"episode":{"season":2,"number":3,"title":"The Ferry","show":"Harbour Nights",)j"
           R"j("discovered":"2024-01-01T00:00:00"}})j";
}

// A stand-in for Gestdown on a loopback port, in the shapes of its REST API: the show search
// by name, the subtitles of an episode in a language (answered from a queue, so that a test
// can have the show refreshed first), and the download of a subtitle.
class FakeGestdown {
public:
    FakeGestdown() {
        m_server.Http().Get(R"j(/shows/search/(.+))j", [](const httplib::Request& request,
                                                          httplib::Response& response) {
            if (request.matches[1] != "Harbour Nights") {
                response.status = 404;
                response.set_content("Couldn't find show: x", "text/plain");
                return;
            }
            response.set_content(
                std::string(R"j({"shows":[{"id":"0","name":"Harbour Nights (UK)",)j"
                            R"j("nbSeasons":1,"seasons":[1],"tvDbId":1},)j"
                            R"j({"id":")j") +
                    ShowId +
                    R"j(","name":"Harbour Nights","nbSeasons":2,)j"
                    R"j("seasons":[1,2],"tvDbId":2}]})j",
                "application/json");
        });
        m_server.Http().Get(
            R"j(/subtitles/get/.*)j", [this](const httplib::Request&, httplib::Response& response) {
                const std::lock_guard lock(m_mutex);
                const Answer answer = m_answers.empty() ? Answer{404, "{}"} : m_answers.front();
                if (m_answers.size() > 1)
                    m_answers.pop_front();
                response.status = answer.status;
                if (!answer.retryAfter.empty())
                    response.set_header("Retry-After", answer.retryAfter);
                response.set_content(answer.body, "application/json");
            });
        m_server.Http().Get(SubtitlePath, [](const httplib::Request&, httplib::Response& response) {
            response.set_content(Srt, "text/srt");
        });
    }

    std::string Endpoint() const { return m_server.Url(); }
    // The subtitle search answers these in turn, the last one from then on.
    void Answers(std::deque<Answer> answers) {
        const std::lock_guard lock(m_mutex);
        m_answers = std::move(answers);
    }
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
};

class GestdownSourceTest : public ::testing::Test {
protected:
    // The movie `name` searched for in English, and the subtitle installed beside it.
    DownloadResult Outcome(const std::string& name, const std::string& endpoint = {}) {
        const std::filesystem::path movie = m_folder / name;
        WriteFile(movie, "movie");
        GestdownSource source(
            QuickHttpClient(),
            {endpoint.empty() ? m_service.Endpoint() : endpoint,
             [this](std::chrono::milliseconds wait) { m_waits.push_back(wait); }});
        const MovieKeys keys{movie, {}, {}, {}, releases::ReadMovieRelease(movie)};
        return SearchAndDownload(source, keys, {"ENG", "eng"}, false, {});
    }
    SourceFailure Failure(const std::string& endpoint = {}) {
        try {
            Outcome(Episode, endpoint);
        } catch (const SourceFailure& failure) {
            return failure;
        }
        ADD_FAILURE() << "no failure";
        return SourceFailure(SourceStep::Search, FailureReach::Movie, "");
    }

    static constexpr const char* Episode = "Harbour.Nights.S02E03.720p.HDTV.x264-KILLERS.mkv";
    const std::string Found =
        EpisodeAnswer({{"KILLERS", false, 900}, {"WEB-DL", true, 500}, {"KILLERS", true, 10}});
    TempDir m_folder;
    FakeGestdown m_service;
    std::vector<std::chrono::milliseconds> m_waits;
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
    const std::filesystem::path movie =
        m_folder / "Harbour Nights/Season 2/03 - The Ferry x264-KILLERS.mkv";
    WriteFile(movie, "movie");
    const DownloadResult outcome = SearchAndDownload(
        *source, {movie, {}, {}, {}, releases::ReadMovieRelease(movie)}, {"ENG", "eng"}, false, {});
    EXPECT_THAT(m_service.Calls(),
                ElementsAre("GET /shows/search/Harbour%20Nights",
                            std::string("GET /subtitles/get/") + ShowId + "/2/3/en",
                            std::string("GET ") + SubtitlePath));
    EXPECT_EQ(outcome.installed, 1);
    EXPECT_EQ(ReadFile(m_folder / "Harbour Nights/Season 2/03 - The Ferry x264-KILLERS.srt"), Srt);
    ASSERT_TRUE(outcome.byName);
    EXPECT_EQ(outcome.byName->release, "KILLERS");
}

TEST_F(GestdownSourceTest, AnUnknownShowAnUnknownEpisodeAndAMovieHaveNoSubtitle) {
    EXPECT_EQ(Outcome("Unknown.Show.S01E01.HDTV.x264-KILLERS.mkv").listedCount, 0);
    EXPECT_EQ(Outcome(Episode).listedCount, 0); // the episode search answers 404
    const std::size_t asked = m_service.Calls().size();
    EXPECT_EQ(Outcome("Heat.1995.1080p.BluRay.x264-GRP.mkv").listedCount, 0);
    EXPECT_EQ(m_service.Calls().size(), asked);
}

TEST_F(GestdownSourceTest, AShowBeingRefreshedIsAskedAgainAfterTheWaitItNames) {
    m_service.Answers({{423, "", "5"}, {423, ""}, {200, Found}});
    EXPECT_EQ(Outcome(Episode).installed, 1);
    EXPECT_THAT(m_waits, ElementsAre(5s, RefreshWait));
}

TEST_F(GestdownSourceTest, AShowStillRefreshedAfterTheLongestWaitIsTheMoviesFailure) {
    m_service.Answers({{423, ""}});
    const SourceFailure failure = Failure();
    EXPECT_EQ(failure.Reach(), FailureReach::Movie);
    EXPECT_THAT(failure.Cause(), ::testing::HasSubstr("still refreshing the show"));
    EXPECT_EQ(m_waits.size(), static_cast<std::size_t>(LongestWait / RefreshWait));
}

TEST_F(GestdownSourceTest, TooManyRequestsWaitWhenAskedAndOtherwiseStopTheSource) {
    m_service.Answers({{429, "", "3"}, {200, Found}});
    EXPECT_EQ(Outcome(Episode).installed, 1);
    EXPECT_THAT(m_waits, ElementsAre(3s));

    m_service.Answers({{429, "Too many requests"}});
    const SourceFailure failure = Failure();
    EXPECT_EQ(failure.Reach(), FailureReach::Source);
    EXPECT_THAT(failure.Cause(), ::testing::HasSubstr("Gestdown refused too many requests"));

    // A wait past the longest, however long, stops the source without being made.
    for (const char* longest : {"3600", "9223372036854775807"}) {
        m_waits.clear();
        m_service.Answers({{429, "", "3"}, {429, "Too many requests", longest}, {200, Found}});
        const SourceFailure refused = Failure();
        EXPECT_EQ(refused.Reach(), FailureReach::Source) << longest;
        EXPECT_THAT(refused.Cause(), ::testing::HasSubstr("Gestdown refused too many requests"));
        EXPECT_THAT(m_waits, ElementsAre(3s)) << longest;
    }
}

TEST_F(GestdownSourceTest, ADownloadCountBeyondAnyNumberCountsAsNone) {
    std::string answer = EpisodeAnswer({{"KILLERS", true, 7}});
    answer.replace(answer.find("\"downloadCount\":7"), 17, "\"downloadCount\":1e64");
    m_service.Answers({{200, answer}});
    EXPECT_EQ(Outcome(Episode).installed, 1);
}

TEST_F(GestdownSourceTest, ABrokenAnswerIsTheMoviesFailure) {
    m_service.Answers({{200, R"j({"matchingSubtitles": [)j"}});
    const SourceFailure failure = Failure();
    EXPECT_EQ(failure.Reach(), FailureReach::Movie);
    EXPECT_THAT(failure.Cause(),
                ::testing::StartsWith("The subtitle search of Gestdown is not valid JSON"));
}

TEST_F(GestdownSourceTest, AServiceOutOfReachIsNotAskedAgain) {
    EXPECT_EQ(Failure(RefusingUrl()).Reach(), FailureReach::Unreachable);
}
