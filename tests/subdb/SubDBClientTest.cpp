/*
 * Checks the SubDB client and its source against local servers that send chosen answers, down to
 * raw and broken ones. AskSubDB runs one search and folds the candidates or the SourceFailure into
 * a SubDBAnswer, which the table tests compare. Install takes the longer path through
 * SearchAndDownload, so that the file on disk can be examined. Servers are created per request or
 * per case, which keeps one answer from reaching the next.
 */
#include "subdb/SubDBClient.h"

#include "sources/SearchAndDownload.h"
#include "subdb/SubDBSource.h"
#include "support/BrokenAnswers.h"
#include "support/LoopbackServer.h"
#include "support/RawHttpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::subdb;
using lorvent::test::LoopbackServer;
using lorvent::test::ReadFile;
using lorvent::test::TempDir;

namespace {

// The local servers answer whatever the hash is, so its value matters just where the request text
// is compared.
constexpr const char* AnyHash = "ffd8d4aa68033dc03d1c8ef373b9028c";

// What became of a request as SubDB's source reports it to a run.
enum class SubDBOutcome {
    Hit,         // the answer is the subtitle
    NotFound,    // SubDB has none
    Failed,      // a failure of the movie alone
    Unreachable, // SubDB is not asked again in the run
};
// The subtitle is filled for a hit alone and failureCause for the two kinds of failure; NotFound
// leaves both empty.
struct SubDBAnswer {
    SubDBOutcome outcome;
    std::string subtitle;
    std::string failureCause;
};

// Asks SubDB at `endpoint` for a movie's subtitle in English through its source.
SubDBAnswer AskSubDB(const std::string& endpoint) {
    const SubDBClient client(test::QuickHttpClient(), endpoint);
    SubDBSource source(client);
    try {
        const SearchOutcome found = source.Search({"movie.avi", AnyHash, {}, {}}, {"ENG", "eng"});
        // Having no subtitle is an ordinary result with no candidates, not an exception.
        if (found.candidates.empty())
            return {SubDBOutcome::NotFound, {}, {}};
        // The search already brings the subtitle's content with the candidate. Should it be
        // absent, "no bytes" makes the comparison fail with a readable text.
        return {SubDBOutcome::Hit, found.candidates[0].bytes.value_or("no bytes"), {}};
    } catch (const SourceFailure& failure) {
        // Checked here for every failing case at once: whatever goes wrong while asking SubDB is
        // blamed on the search step.
        EXPECT_EQ(failure.Step(), SourceStep::Search);
        // Any reach other than Unreachable is folded into Failed.
        return {failure.Reach() == FailureReach::Unreachable ? SubDBOutcome::Unreachable
                                                             : SubDBOutcome::Failed,
                {},
                failure.Cause()};
    }
}

} // namespace

TEST(SubDBClientTest, RequestCarriesHashLanguageAndUserAgentExactly) {
    LoopbackServer server;
    server.Http().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n", "text/plain");
    });
    const SubDBClient client(test::QuickHttpClient(), server.Url(), "https://lorvent.example.org");
    EXPECT_EQ(client.SubDBDownload(AnyHash, "hr"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n");
    const auto requests = server.Requests();
    // Has to stop the test when the count is wrong, because the next lines index the first
    // request.
    ASSERT_EQ(requests.size(), 1u);
    // Compared as a whole, so the order of the parameters and the absence of extra ones are fixed
    // too.
    EXPECT_EQ(requests[0].target,
              "/?action=download&hash=ffd8d4aa68033dc03d1c8ef373b9028c&language=hr");
    EXPECT_EQ(requests[0].Header("User-Agent"),
              "SubDB/1.0 (Lorvent/1.0; https://lorvent.example.org)");
}

// Told apart by the status alone, whatever the status line or the body say.
TEST(SubDBClientTest, AnswersAreHitsNotFoundOrFailures) {
    struct Case {
        std::string raw;
        SubDBOutcome outcome;
        std::string subtitle;
        std::string cause;
    };
    // Content-Length is computed from the body, so these answers are complete, and only the status
    // and the content decide the outcome.
    const auto raw = [](const std::string& statusLine, const std::string& body) {
        return statusLine + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
               body;
    };
    // The explicit length is needed because the text starts with a NUL byte; without it the string
    // would be empty. The NUL, the lone 0xE8 and the byte-order mark must all come through
    // unchanged.
    const std::string binary("\0\xE8\r\n\xEF\xBB\xBF", 7);
    // A 400 counts as not found just like a 404, and a reworded reason phrase changes nothing. A
    // 200 still fails when its body is empty or a web page, but a body that merely reads like a
    // 404 status line is a hit.
    const std::vector<Case> cases = {
        {raw("HTTP/1.1 200 OK", binary), SubDBOutcome::Hit, binary, ""},
        {raw("HTTP/1.1 200 OK", "HTTP/1.1 404 Not Found"), SubDBOutcome::Hit,
         "HTTP/1.1 404 Not Found", ""},
        {raw("HTTP/1.1 200 OK", ""), SubDBOutcome::Failed, "", "The server's answer was empty."},
        {raw("HTTP/1.1 200 OK", "<html><body>Parked</body></html>"), SubDBOutcome::Failed, "",
         "The answer was a web page, not a subtitle."},
        {raw("HTTP/1.1 404 Not Found", "none"), SubDBOutcome::NotFound, "", ""},
        {raw("HTTP/1.1 400 Bad Request", ""), SubDBOutcome::NotFound, "", ""},
        {raw("HTTP/1.1 404 Nicht gefunden", ""), SubDBOutcome::NotFound, "", ""},
        {raw("HTTP/1.1 500 Internal Server Error", "oops"), SubDBOutcome::Failed, "",
         "The server answered HTTP/1.1 500 Internal Server Error."},
        {raw("HTTP/1.1 403 Forbidden", ""), SubDBOutcome::Failed, "",
         "The server answered HTTP/1.1 403 Forbidden."},
    };
    for (const Case& c : cases) {
        test::RawHttpServer server(c.raw);
        const SubDBAnswer answer = AskSubDB(server.Url());
        EXPECT_EQ(answer.outcome, c.outcome) << c.raw;
        EXPECT_EQ(answer.subtitle, c.subtitle) << c.raw;
        EXPECT_EQ(answer.failureCause, c.cause) << c.raw;
    }
}

TEST(SubDBClientTest, AnHtmlOrXmlDocumentOrNothingCannotBeASubtitle) {
    // The flag tells whether the body may be a subtitle. A document is recognised by how it
    // begins, ignoring letter case, after an optional byte-order mark and white space. So "<html>"
    // inside a cue is accepted, as are a doctype other than html, a cut "<htm" and a tag behind a
    // NUL byte. Only the truly empty body is refused for lack of content: a mark or a line break
    // alone passes.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"<!DOCTYPE html><html></html>", false},
        {"<!doctype HTML>", false},
        {"<HTML><body>Service unavailable</body></HTML>", false},
        {"<?xml version=\"1.0\"?><error/>", false},
        {"\xEF\xBB\xBF \t\r\n\f\v<Html>", false},
        {"\xEF\xBB\xBF", true},
        {" \r\n", true},
        {"<htm", true},
        {"<!DOCTYPE svg>", true},
        {"1\r\n00:00:01,000 --> 00:00:02,000\r\n<html> is a tag\r\n", true},
        {"{1}{25}<i>Hi</i>", true},
        {std::string("\0<html>", 7), true},
    };
    for (const auto& [body, subtitle] : cases)
        EXPECT_EQ(CanBeSubtitle(body), subtitle) << body;
}

// A host that was never reached is told apart: the run does not ask it again.
TEST(SubDBClientTest, NoConnectionOrNoAnswerIsAFailure) {
    // Declared outside the table because it has to stay alive while the loop uses its URL.
    test::SilentServer silent;
    // A refused connection means the host was not reached, which ends its use for the run. Waiting
    // in vain for an answer costs just this movie.
    const struct {
        std::string endpoint;
        SubDBOutcome outcome;
        std::string cause;
    } cases[] = {
        {test::RefusingUrl(), SubDBOutcome::Unreachable,
         "The connection was refused by 127.0.0.1."},
        {silent.Url(), SubDBOutcome::Failed, "The server did not answer within 500 milliseconds."},
    };
    for (const auto& [endpoint, outcome, cause] : cases) {
        const SubDBAnswer answer = AskSubDB(endpoint);
        EXPECT_EQ(answer.outcome, outcome) << endpoint;
        EXPECT_EQ(answer.failureCause, cause);
    }
}

// A hit as a run installs it: the movie's ".sub" file, byte for byte, replacing an older one
// only once the new one is complete.
DownloadResult Install(const std::string& body, const std::filesystem::path& movie) {
    LoopbackServer server;
    // Capturing the body by reference works because the server is destroyed before this function
    // returns.
    server.Http().Get("/", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "text/plain");
    });
    const SubDBClient client(test::QuickHttpClient(), server.Url());
    SubDBSource source(client);
    // A SourceFailure passes through to the caller, which the test of the failed save relies on.
    return SearchAndDownload(source, {movie, AnyHash, {}, {}}, {"ENG", "eng"}, false, {});
}

TEST(SubDBClientTest, AHitIsTheMoviesSubFileByteForByte) {
    TempDir dir;
    const std::string binary("\0\xE8\r\n\xEF\xBB\xBF", 7);
    std::filesystem::create_directories(dir / "a.b");
    // The folder has a dot and the movie has no extension: ".sub" must be appended to the file
    // name, not put in place of the ".b" in the path.
    EXPECT_EQ(Install(binary, dir / "a.b" / "movie").installed, 1);
    EXPECT_EQ(ReadFile(dir / "a.b" / "movie.sub"), binary);

    test::WriteFile(dir / "Movie.2016.sub", "old");
    // Just the last extension is replaced, so ".2016" stays part of the name.
    Install("new", dir / "Movie.2016.mkv");
    EXPECT_EQ(ReadFile(dir / "Movie.2016.sub"), "new");
}

TEST(SubDBClientTest, AFailedSaveEndsTheRunLeavesTheOldSubtitleAndNamesTheFile) {
    TempDir dir;
    test::WriteFile(dir / "movie.sub", "old");
    // The 1000-byte body exceeds this limit, so saving it fails although the download itself
    // succeeded.
    test::FileSizeLimit limit(10);
    try {
        Install(std::string(1000, 'n'), dir / "movie.avi");
        FAIL() << "no error";
    } catch (const SourceFailure& failure) {
        EXPECT_EQ(failure.Step(), SourceStep::Save);
        // Unlike a failed search, a failed save ends the whole run.
        EXPECT_EQ(failure.Reach(), FailureReach::Run);
        // The cause must name the final file, the one the user would look for.
        EXPECT_NE(failure.Cause().find((dir / "movie.sub").string()), std::string::npos);
    }
    EXPECT_EQ(ReadFile(dir / "movie.sub"), "old");
}

// Nothing of a broken answer is taken for a subtitle.
TEST(SubDBClientTest, BrokenAnswersAreFailuresWithTheirCause) {
    for (const test::BrokenAnswer& broken : test::BrokenAnswers()) {
        test::RawHttpServer server(broken.raw, broken.holdOpen);
        const SubDBAnswer answer = AskSubDB(server.Url());
        // The causes are compared in full, so each kind of broken answer has to keep its own
        // explanation.
        EXPECT_EQ(answer.outcome, SubDBOutcome::Failed) << broken.what;
        EXPECT_EQ(answer.subtitle, "") << broken.what;
        EXPECT_EQ(answer.failureCause, broken.cause) << broken.what;
    }
}
