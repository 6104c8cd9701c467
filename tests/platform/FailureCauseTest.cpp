/*
 * Checks the sentences that PlainCause makes from HTTP errors and the excerpts that
 * ShowableExcerpt makes from raw bytes. The first test provokes real errors: each case starts a
 * server that misbehaves in one way, or uses a URL without one, and downloads from it under short
 * limits. The others build their errors or bytes directly, so they need no network and no waiting.
 */
#include "platform/FailureCause.h"

#include "platform/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/RawHttpServer.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lorvent;
using namespace std::chrono_literals;

namespace {

// A server of one kind, alive for as long as the case needs it; its URL.
using Server = std::function<std::string(std::shared_ptr<void>&)>;

// The arguments are copied into the closure and the server is created only when the closure is
// called. Building the table of cases therefore opens no sockets, and one server runs at a time.
template <typename Kind, typename... Arguments> Server Serving(Arguments... arguments) {
    return [=](std::shared_ptr<void>& keep) {
        auto server = std::make_shared<Kind>(arguments...);
        // The caller's pointer takes a share in the server, which would otherwise be destroyed on
        // return, before anything could connect. A shared_ptr to void still destroys the object as
        // the Kind it was made as.
        keep = server;
        return server->Url("/x");
    };
}

Server AtUrl(std::string (*url)(const std::string&)) {
    // There is no server to hold, so the pointer stays empty.
    return [=](std::shared_ptr<void>&) { return url("/x"); };
}

} // namespace

TEST(FailureCauseTest, EachFailureIsToldInPlainWords) {
    struct Case {
        const char* what;
        Server server;
        HttpLimits limits;
        std::string cause;
    };
    // The limits are short to keep the test fast, and the two differ so that the number in a
    // message shows which one ran out.
    HttpLimits quick;
    quick.connectTimeout = 300ms;
    quick.stallTimeout = 200ms;
    HttpLimits wholeRequest = quick;
    // Raised above the whole-request limit of 200 milliseconds, so that the limit on the transfer
    // as a whole is the one that runs out.
    wholeRequest.stallTimeout = 1s;
    wholeRequest.transferTimeout = 200ms;
    HttpLimits small = quick;
    // The body in that case has 11 bytes, one more than allowed.
    small.maxBodyBytes = 10;
    // A DNS label may have at most 63 characters, and .invalid is reserved as a domain that never
    // exists, so this name with its 64 cannot be resolved on any network.
    const std::string unresolvable = std::string(64, 'x') + ".invalid";
    // Stalls and size limits are told apart by how far the answer got. A silent server "did not
    // answer", while one that announces 50 bytes and sends the 4 of "half" "stopped sending". A
    // status line without a reason phrase is quoted as it is, with no space left before the full
    // stop.
    const std::vector<Case> cases = {
        {"refused connection", AtUrl(test::RefusingUrl), quick,
         "The connection was refused by 127.0.0.1."},
        {"unknown host", AtUrl(test::UnresolvableUrl), quick,
         "Could not resolve host: " + unresolvable + "."},
        {"time-out at connect", Serving<test::FullBacklogServer>(), quick,
         "Could not connect to 127.0.0.1 within 300 milliseconds."},
        {"no answer", Serving<test::SilentServer>(), quick,
         "The server did not answer within 200 milliseconds."},
        {"stall in the middle of the body",
         Serving<test::RawHttpServer>("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf", true),
         quick, "The server stopped sending its answer for 200 milliseconds."},
        {"trickle past the whole-request time-out",
         Serving<test::RawHttpServer>("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" +
                                          std::string(1000, 's'),
                                      false, 20ms),
         wholeRequest, "The server did not finish its answer within 200 milliseconds."},
        {"body over the size limit",
         Serving<test::RawHttpServer>("HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n0123456789a"),
         small, "The answer is larger than the limit of 10 bytes."},
        {"error status",
         Serving<test::RawHttpServer>(
             "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n"),
         quick, "The server answered HTTP/1.1 503 Service Unavailable."},
        {"error status without a reason phrase",
         Serving<test::RawHttpServer>("HTTP/1.1 404\r\nContent-Length: 0\r\n\r\n"), quick,
         "The server answered HTTP/1.1 404."},
        {"connection closed before the answer", Serving<test::RawHttpServer>(""), quick,
         "The connection to 127.0.0.1 failed: Empty reply from server."},
    };
    for (const Case& c : cases) {
        // Declared inside the loop and outside the try block, so the server lives through the
        // download and is gone before the next case starts.
        std::shared_ptr<void> server;
        const std::string url = c.server(server);
        try {
            HttpClient(c.limits).Download(url);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const HttpError& error) {
            EXPECT_EQ(PlainCause(error).English(), c.cause) << c.what;
        }
    }
}

TEST(FailureCauseTest, TimeLimitsReadAsSecondsWhenWhole) {
    // The errors are made by hand with the limit as the last argument, so 30 seconds can be
    // checked without waiting. Whole seconds read as seconds, with the singular for 1, while 1500
    // milliseconds is not a whole number of them and stays in milliseconds.
    EXPECT_EQ(PlainCause(HttpTransportError("", HttpFailure::NoAnswer, "h", 30s)).English(),
              "The server did not answer within 30 seconds.");
    EXPECT_EQ(PlainCause(HttpTransportError("", HttpFailure::ConnectTimedOut, "h", 1s)).English(),
              "Could not connect to h within 1 second.");
    EXPECT_EQ(PlainCause(HttpTransportError("", HttpFailure::NoAnswer, "h", 1500ms)).English(),
              "The server did not answer within 1500 milliseconds.");
}

// Refusals of a service that wants a key, an account and a pace: what the status means,
// then the status line and the server's own words, cut and escaped.
TEST(FailureCauseTest, RefusalsSayWhatTheStatusMeansAndWhatTheServerSaid) {
    // The sentence starts with the explanation passed along with the error if there is one, else
    // with a meaning derived from the status, and a refused key is named only if one was sent.
    // Without a status line the bare number is used. The server's words are cut at 200 bytes: 500
    // times x gives 200, three dots for the cut and the full stop of the sentence, hence four
    // dots.
    const std::pair<HttpProtocolError, std::string> cases[] = {
        {{"HTTP/1.1 401 Unauthorized",
          401,
          "Wrong username or password",
          {},
          RequestCredentials::ApiKey},
         "The service refused the API key, the username or the password (HTTP/1.1 401 "
         "Unauthorized: Wrong username or password)."},
        {{"HTTP/1.1 403 Forbidden",
          403,
          "You cannot consume this service",
          {},
          RequestCredentials::ApiKey},
         "The service refused the API key (HTTP/1.1 403 Forbidden: You cannot consume this "
         "service)."},
        // A service that was sent no key refused something else.
        {{"HTTP/1.1 403 Forbidden", 403}, "The server answered HTTP/1.1 403 Forbidden."},
        {{"HTTP/1.1 429 Too Many Requests", 429, "API rate limit exceeded"},
         "The service still refused too many requests in a row after waiting (HTTP/1.1 429 Too "
         "Many Requests: API rate limit exceeded)."},
        {{"HTTP/1.1 406 Not Acceptable", 406, "You have downloaded your allowed 5 subtitles",
          "The download limit is reached"},
         "The download limit is reached (HTTP/1.1 406 Not Acceptable: You have downloaded your "
         "allowed 5 subtitles)."},
        {{"HTTP/1.1 503 Service Unavailable", 503, "busy\x1b[2J"},
         "The server answered HTTP/1.1 503 Service Unavailable: busy\\x1B[2J."},
        {{"", 429, "", "The service asks to wait 120 seconds"},
         "The service asks to wait 120 seconds (status 429)."},
        {{"", 500}, "The server answered with the status 500."},
        {{"HTTP/1.1 400 Bad Request", 400, std::string(500, 'x')},
         "The server answered HTTP/1.1 400 Bad Request: " + std::string(200, 'x') + "...."},
        // A web page in place of the service's answer (a proxy's challenge or error page) is
        // named, never quoted.
        {{"HTTP/2 403", 403,
          "<!DOCTYPE html><html lang=\"en-US\"><head><title>Just a moment...</title>"},
         "The server answered HTTP/2 403, a web page in place of the service's answer."},
        {{"HTTP/1.1 429 Too Many Requests", 429,
          "\r\n<HTML><HEAD><TITLE>429 Too Many Requests</TITLE></HEAD>",
          "Napiprojekt refused too many requests"},
         "Napiprojekt refused too many requests (HTTP/1.1 429 Too Many Requests, a web page in "
         "place of the service's answer)."},
        {{"", 503, "<html><body><h1>503 Service Unavailable</h1>"},
         "The server answered with the status 503, a web page in place of the service's "
         "answer."},
        // Words about a page are no page.
        {{"HTTP/1.1 400 Bad Request", 400, "Send JSON, not <html>"},
         "The server answered HTTP/1.1 400 Bad Request: Send JSON, not <html>."},
    };
    for (const auto& [error, cause] : cases)
        EXPECT_EQ(PlainCause(error).English(), cause) << error.Status();
}

TEST(FailureCauseTest, ExcerptsEscapeWhatCannotBeShownAndStayShort) {
    struct Case {
        std::string bytes;
        std::size_t maxBytes;
        std::string shown;
    };
    // The second text is given its length of 6, since it would otherwise end at the zero byte.
    // Valid UTF-8 is shown as it is; bytes that do not form a valid character, and control
    // characters, appear as \x and two digits. The limit counts input bytes, and the dots come on
    // top. In "ab\xC3\xA9" a limit of 3 falls inside the last character, which is dropped whole,
    // leaving "ab...". A text of exactly 4 bytes with a limit of 4 is not cut.
    const std::vector<Case> cases = {
        {"plain text", 100, "plain text"},
        {std::string("a\0b\r\n\x7F", 6), 100, "a\\x00b\\x0D\\x0A\\x7F"},
        {"caf\xC3\xA9 \xE2\x82\xAC", 100, "caf\xC3\xA9 \xE2\x82\xAC"},
        {"caf\xE9 \xC3", 100, "caf\\xE9 \\xC3"},
        {"\xC2\x85\xED\xA0\x80\xF4\x90\x80\x80", 100,
         "\\xC2\\x85\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80"},
        {"0123456789", 4, "0123..."},
        {"ab\xC3\xA9", 3, "ab..."},
        {"0123", 4, "0123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowableExcerpt(c.bytes, c.maxBytes), c.shown) << c.bytes;
}
