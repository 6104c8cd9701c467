/*
 * Runs the OpenSubtitles REST client against a fake service and checks the requests it sends, its
 * session and how it handles refusals. Waiting goes through a Waiter passed in by the test, so the
 * waits asked for are read back and compared as numbers. A login may move the session to another
 * host, an answer's rate limit holds back the request after it, and a fetch takes two steps,
 * asking for a link and then loading the file. Several tests count requests, because a repeat too
 * many is as wrong as one too few.
 */
#include "opensubtitles/rest/RestClient.h"

#include "support/FakeRestService.h"
#include "support/RecordingWaiter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::rest;
using namespace lorvent::test;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

namespace {

// The tests declare the service and the waiter before the client, so both outlive it. Passing a
// different key gives a client that the service turns away.
OpenSubtitlesRestClient ClientOf(const FakeRestService& service, Waiter& waiter,
                                 std::string apiKey = FakeRestService::ApiKey) {
    RestClientSettings settings;
    settings.endpoint = service.Endpoint();
    settings.apiKey = std::move(apiKey);
    return OpenSubtitlesRestClient(QuickHttpClient(), settings, waiter);
}

// The refusal a call raises, as "status message".
template <typename Call> std::string RefusalOf(Call call) {
    // The server's words and the program's own meaning are joined without a space, so an expected
    // text covers whichever of them is filled. Exceptions of unrelated types pass through and fail
    // the test.
    try {
        call();
    } catch (const HttpProtocolError& refusal) {
        return std::to_string(refusal.Status()) + " " + refusal.ServerMessage() +
               refusal.Meaning().English();
    }
    return "no refusal";
}

} // namespace

TEST(RestClientTest, WithoutAnAccountSearchAndDownloadSendTheDocumentedRequests) {
    FakeRestService service;
    service.SetResults("pt-br", "00a1b2c3d4e5f607", {{9120001, "Heat.1995.srt"}});
    // The length is given because a plain C string would end at the NUL after the two bytes of the
    // accented letter. The 40 bytes also include the literal's closing NUL, so the file must come
    // back by length and not by text.
    const std::string bytes("1\r\n00:00:01,000 --> 00:00:02,000\r\n\xC3\xA9\0\r\n", 40);
    service.SetFileBytes(9120001, bytes);
    RecordingWaiter waiter;
    OpenSubtitlesRestClient client = ClientOf(service, waiter);

    // Language and hash are given in upper case although the service knows them in lower case; the
    // client has to convert both.
    const std::vector<SubtitleResult> results = client.Search("PT-BR", "00A1B2C3D4E5F607");
    ASSERT_EQ(results.size(), 1u);
    const FetchedFile fetched = client.FetchSubtitle(results[0].files[0].fileId);
    EXPECT_EQ(fetched.bytes, bytes);
    EXPECT_EQ(fetched.download.fileName, "Heat.1995.srt");
    // A fresh fake allows 100 downloads, as the account in the next test shows, and one has just
    // been used.
    EXPECT_EQ(fetched.download.quota.remaining, 99);
    // Without a login there is no session to end, so this sends nothing: the three requests
    // counted below are the search, the link and the file.
    client.Logout();

    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Keys sorted, values in lower case, all 16 digits, no page: the canonical form the
    // service does not redirect.
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/api/v1/subtitles?languages=pt-br&moviehash=00a1b2c3d4e5f607");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/api/v1/download");
    EXPECT_EQ(requests[1].body, R"({"file_id":9120001})");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
    for (const RecordedRequest& request : {requests[0], requests[1]}) {
        EXPECT_EQ(request.Header("Api-Key"), FakeRestService::ApiKey);
        EXPECT_EQ(request.Header("User-Agent"), std::string(fixed::ProgramUserAgent));
        EXPECT_EQ(request.Header("Accept"), "application/json");
        EXPECT_FALSE(request.headers.count("Authorization"));
    }
    EXPECT_FALSE(requests[0].headers.count("Content-Type"));
    // The file server gets the program's name, and neither the key nor a token.
    EXPECT_THAT(requests[2].target, ::testing::StartsWith("/download/9120001/"));
    EXPECT_EQ(requests[2].Header("User-Agent"), std::string(fixed::ProgramUserAgent));
    EXPECT_FALSE(requests[2].headers.count("Api-Key"));
    EXPECT_THAT(std::string(fixed::ProgramUserAgent),
                ::testing::MatchesRegex("Lorvent v[0-9]+\\.[0-9]+(\\.[0-9]+)*"));
    EXPECT_TRUE(waiter.Waits().empty());
}

TEST(RestClientTest, ALoginCarriesItsTokenAndMovesTheSessionToTheHostItNames) {
    FakeRestService service;
    // Plays the host named by the login's answer. Having its own record of requests, it shows
    // which calls moved there.
    FakeRestService vipService;
    service.AddAccount("ana", "pa\"ss", 1000);
    service.SetBaseUrl(vipService.Authority());
    RecordingWaiter waiter;
    OpenSubtitlesRestClient client = ClientOf(service, waiter);

    const LoginAnswer login = client.Login("ana", "pa\"ss");
    // The token exists only after the login, so the second service can be told of it no earlier.
    // Without this it would not know the session.
    vipService.AcceptToken(login.token);
    EXPECT_TRUE(client.LoggedIn());
    EXPECT_EQ(login.allowedDownloads, 1000);
    EXPECT_EQ(client.Endpoint(), vipService.Endpoint());
    EXPECT_TRUE(client.Search("en", "0123456789abcdef").empty());
    const AccountInfo account = client.UserInfo();
    EXPECT_EQ(account.remainingDownloads, 100);
    client.Logout();
    EXPECT_FALSE(client.LoggedIn());

    const auto logins = service.Requests();
    // The first service sees the login and nothing after it: search, account and logout all go to
    // the new host.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].target, "/api/v1/login");
    // The quotation mark in the password has to be escaped, or the body would not be valid JSON.
    EXPECT_EQ(logins[0].body, R"({"password":"pa\"ss","username":"ana"})");
    EXPECT_EQ(logins[0].Header("Content-Type"), "application/json");
    EXPECT_FALSE(logins[0].headers.count("Authorization"));
    EXPECT_THAT(vipService.ApiCalls(),
                ElementsAre("GET /subtitles?languages=en&moviehash=0123456789abcdef",
                            "GET /infos/user", "DELETE /logout"));
    // The logout is among these requests, so the token may be forgotten only after that request
    // has been made.
    for (const RecordedRequest& request : vipService.Requests()) {
        EXPECT_EQ(request.Header("Authorization"), "Bearer " + login.token);
        EXPECT_EQ(request.Header("Api-Key"), FakeRestService::ApiKey);
    }
}

TEST(RestClientTest, ARefusedLoginOrAHostOutsideTheServiceLeavesNoSession) {
    FakeRestService service;
    service.AddAccount("ana", "secret");
    RecordingWaiter waiter;
    OpenSubtitlesRestClient client = ClientOf(service, waiter);
    EXPECT_EQ(RefusalOf([&] { client.Login("ana", "wrong"); }), "401 Wrong username or password");
    EXPECT_FALSE(client.LoggedIn());

    // The name and password are right here; it is the host in the answer that is turned down. The
    // loopback address appears as the start of a longer name, with two ports and after a user
    // name, so comparing only the beginning or the end of the text would not be enough.
    for (const std::string host :
         {"evil.example.com", "127.0.0.1.evil.example.com:443", "127.0.0.1:80:80", "user@127.0.0.1",
          "https://evil.example.com/api/v1"}) {
        service.SetBaseUrl(host);
        EXPECT_THROW(client.Login("ana", "secret"), RestAnswerError) << host;
        EXPECT_FALSE(client.LoggedIn());
        // The session must not move even in part: the next attempt has to go to the original
        // address.
        EXPECT_EQ(client.Endpoint(), service.Endpoint());
    }
    client.Logout();
    // The last call is still the login, so Logout without a session sent nothing.
    EXPECT_EQ(service.ApiCalls().back(), "POST /login");

    OpenSubtitlesRestClient keyless = ClientOf(service, waiter, "not-a-key");
    EXPECT_EQ(RefusalOf([&] { keyless.Search("en", "0123456789abcdef"); }),
              "403 You cannot consume this service");
}

TEST(RestClientTest, TooManyRequestsAreSentAgainAfterTheWaitAtMostTwice) {
    FakeRestService service;
    RecordingWaiter waiter;
    OpenSubtitlesRestClient client = ClientOf(service, waiter);

    // Two refusals, each asking for 3 seconds: the request is sent three times with two waits
    // between, and the third attempt succeeds.
    service.RefuseAsTooMany(2, 3);
    EXPECT_TRUE(client.Search("en", "0123456789abcdef").empty());
    EXPECT_THAT(waiter.Waits(), ElementsAre(3000ms, 3000ms));
    EXPECT_EQ(service.Requests().size(), 3u);

    // Three refusals use up the first attempt and both repeats, so the last one is raised without
    // another wait. That makes 3 + 3 = 6 requests, and the waiter's list grows by two waits of one
    // second.
    service.RefuseAsTooMany(3, 1);
    EXPECT_EQ(RefusalOf([&] { client.Search("en", "0123456789abcdef"); }), "429 Too many requests");
    EXPECT_EQ(service.Requests().size(), 6u);
    EXPECT_THAT(waiter.Waits(), ElementsAre(3000ms, 3000ms, 1000ms, 1000ms));
}

TEST(RestClientTest, AWindowWithNoRequestsLeftIsWaitedOutBeforeTheNextRequest) {
    FakeRestService service;
    RecordingWaiter waiter;
    OpenSubtitlesRestClient client = ClientOf(service, waiter);
    // The limit travels in an answer, so it cannot hold back the request that fetches it. The
    // first search goes out at once and the second waits the 2 seconds.
    service.SetRateLimit(0, 2);
    client.Search("en", "0123456789abcdef");
    EXPECT_TRUE(waiter.Waits().empty());
    client.Search("en", "0123456789abcdef");
    EXPECT_THAT(waiter.Waits(), ElementsAre(2000ms));

    // A wait that would freeze the program is not made: the request is given up.
    service.SetRateLimit(0, 3600);
    // Still waits 2 seconds, owed to the answer before it, and only its own answer brings the
    // 3600. The next search is therefore given up before it is sent, which leaves three requests
    // and two waits.
    client.Search("en", "0123456789abcdef");
    EXPECT_EQ(
        RefusalOf([&] { client.Search("en", "0123456789abcdef"); }),
        "429 The service asks to wait 3600 seconds before the next request, longer than Lorvent "
        "waits");
    EXPECT_EQ(service.Requests().size(), 3u);
    EXPECT_THAT(waiter.Waits(), ElementsAre(2000ms, 2000ms));
}

// However long the wait an answer asks for, it is refused as any wait too long is: never made,
// and never miscounted into one the clock has already passed.
TEST(RestClientTest, AWaitLongerThanTheClockHoldsIsRefused) {
    RecordingWaiter waiter;
    // Uses the pacing directly, with 60 seconds as the longest wait it accepts. The reset is the
    // largest signed 64-bit number of seconds; converted to a finer unit or added to the present
    // time it would overflow.
    RestPacing pacing(waiter, 60s);
    pacing.AfterAnswer({200,
                        "HTTP/1.1 200 OK",
                        {{"RateLimit-Remaining", "0"}, {"RateLimit-Reset", "9223372036854775807"}},
                        {}});
    EXPECT_EQ(RefusalOf([&] { pacing.BeforeRequest(); }),
              "429 The service asks to wait 9223372036854775807 seconds before the next request, "
              "longer than Lorvent waits");
    EXPECT_TRUE(waiter.Waits().empty());
}

TEST(RestClientTest, AUsedUpQuotaIsReportedWithWhenItRenews) {
    FakeRestService service;
    service.SetResults("en", "0123456789abcdef", {{9120001, "Heat.srt"}});
    // With no downloads left the request for a link is answered with status 406. The error carries
    // the quota read from that answer, so a caller can tell when to try again.
    service.SetRemainingDownloads(0);
    RecordingWaiter waiter;
    OpenSubtitlesRestClient client = ClientOf(service, waiter);
    try {
        client.FetchSubtitle(9120001);
        FAIL() << "no error";
    } catch (const QuotaReachedError& error) {
        EXPECT_EQ(error.Status(), 406);
        EXPECT_EQ(error.Quota().remaining, 0);
        EXPECT_EQ(error.Quota().renewsAt, RenewalTime());
        EXPECT_THAT(error.ServerMessage(),
                    ::testing::HasSubstr("downloads of this period are used"));
    }
    // Nothing is fetched without a link.
    EXPECT_THAT(service.ApiCalls(), ElementsAre("POST /download"));
    EXPECT_EQ(service.Requests().size(), 1u);
}

TEST(RestClientTest, AnExpiredLinkIsAskedForOnceMore) {
    FakeRestService service;
    service.SetResults("en", "0123456789abcdef", {{9120001, "Heat.srt"}});
    service.SetFileBytes(9120001, "subtitle");
    RecordingWaiter waiter;
    OpenSubtitlesRestClient client = ClientOf(service, waiter);

    service.ExpireLinks(1);
    EXPECT_EQ(client.FetchSubtitle(9120001).bytes, "subtitle");
    // Four requests: a link, the expired file, a second link and the file. Asking only for the
    // file again would not help, as the link itself is what expired.
    EXPECT_EQ(service.Requests().size(), 4u);

    // The second link expires as well and the client gives up. This adds four requests, making
    // eight, while ApiCalls lists only the four questions for a link and not the file loads.
    service.ExpireLinks(2);
    EXPECT_EQ(RefusalOf([&] { client.FetchSubtitle(9120001); }),
              "410 The download link expired twice");
    EXPECT_THAT(service.ApiCalls(), ElementsAre("POST /download", "POST /download",
                                                "POST /download", "POST /download"));
    EXPECT_EQ(service.Requests().size(), 8u);
}

TEST(RestClientTest, ABrokenAnswerIsAClearError) {
    FakeRestService service;
    service.BreakAnswers("/subtitles");
    RecordingWaiter waiter;
    OpenSubtitlesRestClient client = ClientOf(service, waiter);
    try {
        client.Search("en", "0123456789abcdef");
        FAIL() << "no error";
    } catch (const RestAnswerError& error) {
        // Only the beginning is compared, since what follows the bracket depends on how the fake
        // breaks its JSON.
        EXPECT_THAT(error.what(), ::testing::StartsWith(
                                      "The search answer of OpenSubtitles is not valid JSON ("));
    }
}
