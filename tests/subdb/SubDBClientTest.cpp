#include "subdb/SubDBClient.h"

#include "platform/AtomicFile.h"
#include "subdb/SubDBHash.h"
#include "support/LoopbackServer.h"
#include "support/RawHttpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace lorvent;
using lorvent::test::LoopbackServer;
using lorvent::test::ReadFile;
using lorvent::test::TempDir;

namespace {

struct ServedAnswer {
    int status;
    std::string body;
};

} // namespace

TEST(SubDBClientTest, RequestCarriesHashLanguageAndUserAgentExactly) {
    TempDir dir;
    const auto movie = dir / "Movie.2016.mkv";
    test::WriteFile(movie, std::string(70000, 'm'));
    LoopbackServer server;
    server.Http().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n", "text/plain");
    });
    const SubDBClient client(test::QuickHttpClient(), server.Url(), "https://lorvent.example.org");
    const SubDBAnswer answer = client.SubDBDownload(movie, "hr");
    EXPECT_EQ(answer.outcome, SubDBOutcome::Hit);
    EXPECT_EQ(answer.text, "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/?action=download&hash=" + SubDBHash(movie) + "&language=hr");
    EXPECT_EQ(requests[0].Header("User-Agent"),
              "SubDB/1.0 (Lorvent/1.0; https://lorvent.example.org)");
}

TEST(SubDBClientTest, UnreadableMovieIsAskedForWithAnEmptyHash) {
    TempDir dir;
    LoopbackServer server;
    server.Http().Get(
        "/", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    SubDBClient(test::QuickHttpClient(), server.Url()).SubDBDownload(dir / "missing.avi", "en");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/?action=download&hash=&language=en");
}

TEST(SubDBClientTest, AnswersAreHitsNotFoundOrFailures) {
    struct Case {
        ServedAnswer served;
        SubDBOutcome outcome;
        std::string text;
    };
    const std::string binary("\0\xE8\r\n\xEF\xBB\xBF", 7);
    const std::vector<Case> cases = {
        {{200, ""}, SubDBOutcome::Hit, ""},
        {{200, binary}, SubDBOutcome::Hit, binary},
        {{404, "none"}, SubDBOutcome::NotFound, "HTTP/1.1 404 Not Found"},
        {{400, ""}, SubDBOutcome::NotFound, "HTTP/1.1 400 Bad Request"},
        {{500, "oops"}, SubDBOutcome::Failed, "HTTP/1.1 500 Internal Server Error"},
        {{403, ""}, SubDBOutcome::Failed, "HTTP/1.1 403 Forbidden"},
    };
    TempDir dir;
    test::WriteFile(dir / "m.avi", "movie");
    for (const Case& c : cases) {
        LoopbackServer server;
        server.Http().Get("/", [&](const httplib::Request&, httplib::Response& response) {
            response.status = c.served.status;
            response.set_content(c.served.body, "text/plain");
        });
        const SubDBAnswer answer =
            SubDBClient(test::QuickHttpClient(), server.Url()).SubDBDownload(dir / "m.avi", "en");
        EXPECT_EQ(answer.outcome, c.outcome) << c.served.status;
        EXPECT_EQ(answer.text, c.text) << c.served.status;
        EXPECT_EQ(IsSubDBNotFound(answer.text), c.outcome == SubDBOutcome::NotFound);
    }
}

TEST(SubDBClientTest, NoConnectionOrNoAnswerIsAFailure) {
    TempDir dir;
    test::SilentServer silent;
    for (const std::string& endpoint : {test::RefusingUrl(), silent.Url()}) {
        const SubDBAnswer answer =
            SubDBClient(test::QuickHttpClient(), endpoint).SubDBDownload(dir / "m.avi", "en");
        EXPECT_EQ(answer.outcome, SubDBOutcome::Failed) << endpoint;
        EXPECT_FALSE(answer.text.empty());
    }
}

TEST(SubDBClientTest, SavedSubtitleHoldsTheBodyBesideTheMovie) {
    TempDir dir;
    const std::string binary("\0\xE8\r\n\xEF\xBB\xBF", 7);
    std::filesystem::create_directories(dir / "a.b");
    SaveSubDBSubtitle(dir / "a.b" / "movie", binary);
    EXPECT_EQ(ReadFile(dir / "a.b" / "movie.sub"), binary);

    test::WriteFile(dir / "Movie.2016.sub", "old");
    SaveSubDBSubtitle(dir / "Movie.2016.mkv", "new");
    EXPECT_EQ(ReadFile(dir / "Movie.2016.sub"), "new");
    SaveSubDBSubtitle(dir / "Movie.2016.mkv", "");
    EXPECT_EQ(ReadFile(dir / "Movie.2016.sub"), "");
}

TEST(SubDBClientTest, FailedSaveLeavesTheOldSubtitleAndNamesTheFile) {
    TempDir dir;
    test::WriteFile(dir / "movie.sub", "old");
    test::FileSizeLimit limit(10);
    try {
        SaveSubDBSubtitle(dir / "movie.avi", std::string(1000, 'n'));
        FAIL() << "no error";
    } catch (const FileWriteError& error) {
        EXPECT_NE(std::string(error.what()).find((dir / "movie.sub").string()), std::string::npos);
    }
    EXPECT_EQ(ReadFile(dir / "movie.sub"), "old");
}

// Broken answers are failures: nothing of them is taken for a subtitle, and an older
// subtitle beside the movie stays as it was.
TEST(SubDBClientTest, BrokenAnswersAreFailuresThatLeaveTheFolderAlone) {
    struct Case {
        const char* what;
        std::string raw;
        bool holdOpen;
    };
    const std::vector<Case> cases = {
        {"closed in the middle of the body",
         "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nhalf a subtitle", false},
        {"Content-Length longer than the body, connection held",
         "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort", true},
        {"status line without a reason phrase", "HTTP/1.1 500\r\nContent-Length: 0\r\n\r\n", false},
        {"not HTTP at all", "SSH-2.0-OpenSSH_9.2\r\n", false},
        {"nothing but a closed connection", "", false},
    };
    TempDir dir;
    test::WriteFile(dir / "movie.avi", std::string(70000, 'm'));
    test::WriteFile(dir / "movie.sub", "old subtitle");
    for (const Case& c : cases) {
        test::RawHttpServer server(c.raw, c.holdOpen);
        const SubDBAnswer answer = SubDBClient(test::QuickHttpClient(), server.Url())
                                       .SubDBDownload(dir / "movie.avi", "en");
        EXPECT_EQ(answer.outcome, SubDBOutcome::Failed) << c.what << ": " << answer.text;
        EXPECT_FALSE(answer.text.empty()) << c.what;
    }
    EXPECT_EQ(ReadFile(dir / "movie.sub"), "old subtitle");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);
}
