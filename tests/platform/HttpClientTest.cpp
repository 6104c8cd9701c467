/*
 * Runs HttpClient against servers on the local machine and checks both sides: what the server
 * received, and what the caller gets back or catches. GetText, Download and PostText turn a status
 * outside success into HttpProtocolError, while Send returns such an answer as it is; when no
 * answer arrives, both ways raise HttpTransportError. Further tests cover the body limit, the
 * time-outs, and TransferWatch, whose callback belongs to the thread and can end a waiting
 * request. The last test covers a client whose HTTP module cannot be loaded.
 */
#include "platform/HttpClient.h"

#include "platform/FailureCause.h"
#include "platform/HttpError.h"
#include "platform/HttpModule.h"
#include "platform/TransferWatch.h"
#include "support/LoopbackServer.h"
#include "support/RawHttpServer.h"
#include "support/TempDir.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace lorvent;
using lorvent::test::LoopbackServer;

namespace {

// Turns the outcome into text, so one comparison covers both a wrong message and a missing error.
// Exceptions other than HttpError pass through and fail the test by themselves.
template <typename Call> std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const HttpError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(HttpClientTest, GetSendsTheUserAgentAndReturnsTheBodyByteForByte) {
    LoopbackServer server;
    const std::string bytes("\xEF\xBB\xBFline\r\n\0\xE8", 10);
    server.Http().Get("/x", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(bytes, "application/octet-stream");
    });
    EXPECT_EQ(test::QuickHttpClient().GetText(server.Url("/x?a=1&b="), "Agent/1.0 (x)"), bytes);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The query must arrive as written, including "b=" with its empty value.
    EXPECT_EQ(requests[0].target, "/x?a=1&b=");
    EXPECT_EQ(requests[0].Header("User-Agent"), "Agent/1.0 (x)");
}

TEST(HttpClientTest, StatusOutsideSuccessRaisesTheStatusLineAsReceived) {
    LoopbackServer server;
    server.Http().Get("/404", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
    });
    server.Http().Get("/400", [](const httplib::Request&, httplib::Response& response) {
        response.status = 400;
    });
    server.Http().Post("/500", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("<methodResponse/>", "text/xml");
    });
    // One client serves all three requests, so an error status must not keep it from making the
    // next one.
    HttpClient http = test::QuickHttpClient();
    EXPECT_EQ(ErrorOf([&] { http.GetText(server.Url("/404"), "a"); }), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(ErrorOf([&] { http.Download(server.Url("/400")); }), "HTTP/1.1 400 Bad Request");
    try {
        http.PostText(server.Url("/500"), "x", {});
        FAIL() << "no error";
    } catch (const HttpProtocolError& error) {
        EXPECT_EQ(std::string(error.what()), "HTTP/1.1 500 Internal Server Error");
        // The status is also available as a number, so callers need not parse it out of the
        // message.
        EXPECT_EQ(error.Status(), 500);
    }
}

TEST(HttpClientTest, PostSendsExactlyTheCallersHeadersAndBody) {
    LoopbackServer server;
    server.Http().Post("/xml-rpc", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("answer", "text/xml");
    });
    const std::string body(5000, 'x'); // large enough for libcurl to think of 100-continue
    const std::string answer =
        test::QuickHttpClient().PostText(server.Url("/xml-rpc"), body,
                                         {{"Content-Type", "text/xml; charset=us-ascii"},
                                          {"Accept", "*/*"},
                                          {"Connection", "Keep-Alive"},
                                          {"User-Agent", "OS Test User Agent"}});
    EXPECT_EQ(answer, "answer");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml; charset=us-ascii");
    EXPECT_EQ(requests[0].Header("Accept"), "*/*");
    EXPECT_EQ(requests[0].Header("Connection"), "Keep-Alive");
    EXPECT_EQ(requests[0].Header("User-Agent"), "OS Test User Agent");
    // A header that libcurl adds by itself would break the promise that only the caller's headers
    // are sent.
    EXPECT_EQ(requests[0].headers.count("Expect"), 0u);
}

TEST(HttpClientTest, TransportFailuresRaiseTransportErrors) {
    test::SilentServer silent;
    HttpClient http = test::QuickHttpClient();
    EXPECT_THROW(http.GetText(test::RefusingUrl("/"), "a"), HttpTransportError);
    EXPECT_THROW(http.Download(silent.Url("/")), HttpTransportError);
    // The port is not a number, so the URL is already invalid and there is nothing to connect to.
    EXPECT_THROW(http.Download("http://127.0.0.1:notaport/"), HttpTransportError);
    // Links from answers never reach local files or other protocols.
    EXPECT_THROW(http.Download("file:///etc/hostname"), HttpTransportError);
    EXPECT_THROW(http.Download("ftp://127.0.0.1/x.zip"), HttpTransportError);
}

TEST(HttpClientTest, BodyOverTheLimitIsRefused) {
    LoopbackServer server;
    server.Http().Get("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(4096, 'z'), "application/zip");
    });
    HttpLimits limits;
    limits.maxBodyBytes = 1000;
    EXPECT_THROW(HttpClient(limits).Download(server.Url("/big")), HttpTransportError);
    // The limit is inclusive: a body of exactly 4096 bytes passes a limit of 4096.
    limits.maxBodyBytes = 4096;
    EXPECT_EQ(HttpClient(limits).Download(server.Url("/big")).size(), 4096u);
}

TEST(HttpClientTest, BodyOverTheLimitIsRefusedHoweverItIsSent) {
    const std::string body(4096, 'z');
    struct Case {
        const char* what;
        std::string raw;
        bool holdOpen;
    };
    // Each case reaches the limit by another route: a declared length, a body that ends with the
    // connection, and chunks, where the size 1000 is hexadecimal and so means the 4096 bytes of
    // the body.
    const std::vector<Case> cases = {
        {"with its length", "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n" + body, false},
        {"without a length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body, false},
        {"in chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1000\r\n" + body + "\r\n0\r\n\r\n",
         false},
        // Refused on the header alone: the server sends nothing more, and no time-out is waited
        // for.
        {"announced far over the limit", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n",
         true},
    };
    HttpLimits limits;
    limits.maxBodyBytes = 1000;
    // Far longer than the test should take. If the announced length alone did not end the request,
    // the held connection would run into this time-out and give another message than the one
    // expected.
    limits.stallTimeout = std::chrono::seconds(30);
    for (const Case& c : cases) {
        test::RawHttpServer server(c.raw, c.holdOpen);
        // The message is the same in all cases and names the limit, not the size of the answer,
        // which is not known beforehand when no length is sent.
        EXPECT_EQ(ErrorOf([&] { HttpClient(limits).Download(server.Url("/")); }),
                  "The answer is larger than the limit of 1000 bytes")
            << c.what;
    }
}

// A byte every 20 ms never stalls; only the time-out for the whole request ends it.
TEST(HttpClientTest, TrickleEndsAfterTheTransferTimeOut) {
    // At 20 ms a byte, the 1000 bytes would take about 20 seconds, far beyond the time allowed for
    // the transfer.
    test::RawHttpServer trickle("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" +
                                    std::string(1000, 's'),
                                false, std::chrono::milliseconds(20));
    HttpLimits limits;
    // The gap of 20 ms stays well under the 300 ms for a stall, so only the 200 ms for the whole
    // transfer can run out.
    limits.stallTimeout = std::chrono::milliseconds(300);
    limits.transferTimeout = std::chrono::milliseconds(200);
    const std::string error = ErrorOf([&] { HttpClient(limits).Download(trickle.Url("/")); });
    // Only the start is compared, because libcurl goes on with the measured time, which differs
    // from run to run.
    EXPECT_TRUE(error.starts_with("Operation timed out after")) << error;
}

TEST(HttpClientTest, SendMakesAnyRequestAndReturnsEveryAnswerWithItsHeaders) {
    LoopbackServer server;
    server.Http().Delete("/session", [](const httplib::Request&, httplib::Response& response) {
        response.status = 429;
        response.set_header("RateLimit-Remaining", "0");
        response.set_header("RateLimit-Reset", "  2 ");
        response.set_content("{}", "application/json");
    });
    server.Http().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, "application/octet-stream");
    });
    const HttpClient http = test::QuickHttpClient();

    // A status of 429 is an answer like any other to Send; the caller reads the status and the
    // headers and decides what to do.
    const HttpResponse refused =
        http.Send({"DELETE", server.Url("/session"), {{"Authorization", "Bearer t"}}, ""});
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.statusLine, "HTTP/1.1 429 Too Many Requests");
    // Header names are matched whatever their case, the spaces around "  2 " are gone from the
    // value, and a header that was not sent reads as empty.
    EXPECT_EQ(refused.Header("ratelimit-remaining"), "0");
    EXPECT_EQ(refused.Header("RATELIMIT-RESET"), "2");
    EXPECT_EQ(refused.Header("Retry-After"), "");
    EXPECT_EQ(refused.body, "{}");

    // The 12 bytes include a two-byte UTF-8 character and a zero byte followed by "x", so a body
    // cut at the zero would come back with 10 bytes.
    const std::string body("{\"a\":\"\xC3\xA9\"}\0x", 12);
    const HttpResponse echoed =
        http.Send({"POST",
                   server.Url("/echo"),
                   {{"Content-Type", "application/json"}, {"User-Agent", "U v1"}},
                   body});
    EXPECT_EQ(echoed.status, 200);
    EXPECT_EQ(echoed.body, body);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "DELETE");
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer t");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[1].Header("User-Agent"), "U v1");
    EXPECT_EQ(requests[1].Header("Expect"), "");
}

TEST(HttpClientTest, SendRaisesOnlyWhenNoAnswerArrives) {
    // The port refuses the connection, so there is no status to return and an exception is all
    // that can tell the caller.
    EXPECT_THROW(test::QuickHttpClient().Send({"GET", test::RefusingUrl("/x"), {}, ""}),
                 HttpTransportError);
}

// The thread's watch is asked while a request waits, and a request it stops ends at once with
// the distinct TransferStopped, whether the server is silent or trickles; long before any
// time-out, and without an answer.
TEST(HttpClientTest, TheThreadsWatchEndsAWaitingRequestWhenItSaysStop) {
    test::SilentServer silent;
    test::RawHttpServer trickle("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" +
                                    std::string(1000, 's'),
                                false, std::chrono::milliseconds(20));
    for (const std::string& url : {silent.Url("/"), trickle.Url("/")}) {
        int asked = 0;
        // The callback returns true twice and false on the third call. A count of exactly 3 shows
        // both that the wait kept asking and that nobody asked again after the stop.
        TransferWatch watch([&asked] { return ++asked < 3; });
        // A client with the default limits is used, so the short time-outs of a test client cannot
        // end the request first.
        EXPECT_THROW(HttpClient().Download(url), TransferStopped) << url;
        EXPECT_EQ(asked, 3) << url;
    }
    // Once the watch has gone, the request waits for its time-out again.
    EXPECT_THROW(test::QuickHttpClient().Download(silent.Url("/")), HttpTransportError);
}

TEST(HttpClientTest, TheLatestWatchIsAskedAndPausesAskItToo) {
    int outerAsked = 0, innerAsked = 0;
    TransferWatch outer([&outerAsked] { return ++outerAsked < 2; });
    {
        TransferWatch inner([&innerAsked] { return ++innerAsked < 4; });
        // The pause of a minute is never waited out: the fourth answer of the inner watch ends it,
        // and the outer watch is not asked at all.
        EXPECT_THROW(TransferWatch::Sleep(std::chrono::minutes(1)), TransferStopped);
    }
    EXPECT_EQ(innerAsked, 4);
    EXPECT_EQ(outerAsked, 0);
    // With the inner watch destroyed, the outer one is in force again and stops the pause at its
    // second call.
    EXPECT_THROW(TransferWatch::Sleep(std::chrono::minutes(1)), TransferStopped);
    EXPECT_EQ(outerAsked, 2);
}

// A request made while another of the same thread waits (a window's turn inside a stalled
// transfer) has a transfer of its own: it is answered at once, and the one it came in the
// middle of completes as if nothing had happened. The stalled server answers once the inner
// answer has arrived, or after a few seconds when it never does.
TEST(HttpClientTest, ARequestMadeDuringAnothersWaitLeavesItWhole) {
    // Both flags are shared between the test's thread and the server's, so they are atomic. The
    // string for the inner answer is not, as only the test's thread touches it.
    std::atomic<bool> innerAnswered = false;
    std::atomic<bool> outerAnswered = false;
    LoopbackServer stalled;
    stalled.Http().Get("/outer", [&](const httplib::Request&, httplib::Response& response) {
        // At most 300 rounds of 10 ms, about 3 seconds, so a request that never gets its inner
        // answer fails the test instead of hanging it.
        for (int i = 0; i < 300 && !innerAnswered; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        outerAnswered = true;
        response.set_content("outer answer", "text/plain");
    });
    LoopbackServer prompt;
    prompt.Http().Get("/inner", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("inner answer", "text/plain");
    });
    const HttpClient http;
    std::string inner;
    bool innerWaitedForOuter = false;
    TransferWatch watch([&] {
        // Once the inner answer is stored, later calls skip the request and just let the outer
        // transfer go on.
        if (inner.empty()) {
            inner = http.Download(prompt.Url("/inner"));
            // Read before innerAnswered is set, because that flag releases the stalled server. Set
            // the other way round, the outer answer could be ready already and look like a wait
            // that never happened.
            innerWaitedForOuter = outerAnswered;
            innerAnswered = true;
        }
        return true;
    });
    EXPECT_EQ(http.Download(stalled.Url("/outer")), "outer answer");
    EXPECT_EQ(inner, "inner answer");
    EXPECT_FALSE(innerWaitedForOuter);
}

// Without its module no request is made: each raises the one message that names the module and
// says why, which is the cause a user reads too.
TEST(HttpClientTest, WithoutItsModuleEveryRequestSaysWhichAndWhy) {
    test::TempDir broken;
    // The file exists but is too short to be a shared library, so the loader's own reason, "file
    // too short", ends the message.
    test::WriteFile(broken / HttpModuleFile, "not a library");
    const HttpClient http(HttpLimits{}, ModuleLoader({broken.Path()}));
    const std::string message =
        "The module lorvent-http.so cannot be loaded: " + (broken / HttpModuleFile).native() +
        ": file too short";
    // Loading the module directly and making a request must give the same text, so a caller can
    // check for the module ahead of any request.
    EXPECT_EQ(ErrorOf([&] { http.LoadModule(); }), message);
    try {
        http.Download(test::RefusingUrl("/"));
        FAIL() << "no error";
    } catch (const HttpTransportError& error) {
        EXPECT_EQ(error.what(), message);
        // The kind sets this failure apart from other transport errors without a look at the text;
        // the plain cause is the same message with a full stop added.
        EXPECT_EQ(error.Kind(), HttpFailure::Unloadable);
        EXPECT_EQ(PlainCause(error).English(), message + ".");
    }
}
