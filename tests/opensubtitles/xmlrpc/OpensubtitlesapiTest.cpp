/*
 * Checks OpenSubtitlesApi at the level of bytes: the documents and headers it sends, and how an
 * answer becomes either the returned reply or an HttpError. LoopbackServer gives well-formed
 * answers, set up through Answer before the call, and records the requests, which the tests read
 * afterwards. RawHttpServer sends bytes written out by hand, for answers that a proper HTTP server
 * would not give. CauseOf turns a raised error into the plain text that is compared.
 */
#include "opensubtitles/xmlrpc/Opensubtitlesapi.h"

#include "platform/FailureCause.h"
#include "support/BrokenAnswers.h"
#include "support/LoopbackServer.h"
#include "support/RawHttpServer.h"

#include <functional>
#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::xmlrpc;
using lorvent::test::LoopbackServer;

namespace {

// A server whose /xml-rpc answers every POST with `status` and `body`.
void Answer(LoopbackServer& server, int status, const std::string& body) {
    // Captures by copy, because the handler runs when a request arrives, long after this function
    // and its parameters are gone.
    server.Http().Post("/xml-rpc", [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/xml");
    });
}

// Serves both as an answer and as a document to post. Its CR LF would show any change of line
// endings.
const std::string Reply = "<?xml version=\"1.0\"?>\r\n<methodResponse><params/></methodResponse>";

// The cause of the failure `call` raises, in plain words.
std::string CauseOf(const std::function<void()>& call) {
    // Only HttpError is turned into text; any other exception leaves the function and fails the
    // test. A call that succeeds gives "no failure", which matches none of the expected causes.
    try {
        call();
    } catch (const HttpError& error) {
        return PlainCause(error).English();
    }
    return "no failure";
}

} // namespace

TEST(OpensubtitlesapiTest, PostCarriesExactHeadersAndBodyAndReturnsTheReply) {
    LoopbackServer server;
    Answer(server, 200, Reply);
    const OpenSubtitlesApi api(test::QuickHttpClient(), server.Url("/xml-rpc"));
    // The tab, the CR LF and the byte E8, which is outside the us-ascii named in the header, have
    // to arrive unchanged: the document is sent as bytes and not converted.
    const std::string document("<?xml version=\"1.0\"?><methodCall> \t\xe8\r\n</methodCall>");
    EXPECT_EQ(api.PostXmlRpc(document), Reply);

    const auto requests = server.Requests();
    // Ends the test here if the count is wrong, as the lines below index into the list.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/xml-rpc");
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml; charset=us-ascii");
    EXPECT_EQ(requests[0].Header("Accept"), "*/*");
    EXPECT_EQ(requests[0].Header("Connection"), "Keep-Alive");
    EXPECT_EQ(requests[0].Header("User-Agent"), "OS Test User Agent");
    EXPECT_EQ(requests[0].body, document);
}

// An empty body reads like a failure: it holds none of what the callers look for.
TEST(OpensubtitlesapiTest, EveryFailedCallRaisesItsCause) {
    struct Case {
        int status;
        std::string body;
        std::string cause;
    };
    // The last three carry a complete reply, so it is the status that makes them fail: a body is
    // returned only with success, and a redirect counts as a failure too.
    const Case cases[] = {
        {200, "", "The server's answer was empty."},
        {500, Reply, "The server answered HTTP/1.1 500 Internal Server Error."},
        {404, Reply, "The server answered HTTP/1.1 404 Not Found."},
        {302, Reply, "The server answered HTTP/1.1 302 Found."},
    };
    for (const Case& c : cases) {
        LoopbackServer server;
        Answer(server, c.status, c.body);
        const OpenSubtitlesApi api(test::QuickHttpClient(), server.Url("/xml-rpc"));
        EXPECT_EQ(CauseOf([&] { api.PostXmlRpc(Reply); }), c.cause) << c.status;
    }
    // Nothing accepts the connection at this address. LogIn is used to show that the named calls
    // raise the same kind of error as PostXmlRpc.
    const OpenSubtitlesApi refused(test::QuickHttpClient(), test::RefusingUrl("/xml-rpc"));
    EXPECT_EQ(CauseOf([&] { refused.LogIn("", "", "hrv", "OSTestUserAgent"); }),
              "The connection was refused by 127.0.0.1.");
}

TEST(OpensubtitlesapiTest, BrokenAnswersRaiseTheirCause) {
    for (const test::BrokenAnswer& broken : test::BrokenAnswers()) {
        // The server sends the raw bytes as they are; holdOpen comes from the table, as part of
        // the broken answer.
        test::RawHttpServer server(broken.raw, broken.holdOpen);
        const OpenSubtitlesApi api(test::QuickHttpClient(), server.Url("/xml-rpc"));
        EXPECT_EQ(CauseOf([&] { api.PostXmlRpc(Reply); }), broken.cause) << broken.what;
    }
}

TEST(OpensubtitlesapiTest, OddButCompleteAnswersAreTaken) {
    struct Case {
        const char* what;
        std::string raw;
        std::string answer;
    };
    // In the second case 21 bytes are exactly the XML declaration at the start of Reply, so the
    // answer ends just before its CR LF.
    const Case cases[] = {
        // A missing reason phrase is allowed; the answer counts by its status alone.
        {"success without a reason phrase",
         "HTTP/1.1 200\r\nContent-Length: " + std::to_string(Reply.size()) + "\r\n\r\n" + Reply,
         Reply},
        // Only the promised bytes are the answer; what follows them is not read.
        {"Content-Length shorter than the body",
         "HTTP/1.1 200 OK\r\nContent-Length: 21\r\n\r\n" + Reply, Reply.substr(0, 21)},
    };
    for (const Case& c : cases) {
        test::RawHttpServer server(c.raw);
        EXPECT_EQ(
            OpenSubtitlesApi(test::QuickHttpClient(), server.Url("/xml-rpc")).PostXmlRpc(Reply),
            c.answer)
            << c.what;
    }
}

TEST(OpensubtitlesapiTest, RequestsSendTheirDocumentsByteForByte) {
    LoopbackServer server;
    Answer(server, 200, Reply);
    const OpenSubtitlesApi api(test::QuickHttpClient(), server.Url("/xml-rpc"));
    EXPECT_EQ(api.LogIn("", "", "hrv", "OSTestUserAgent"), Reply);
    EXPECT_EQ(api.LogOut("a&b<c>d"), Reply);
    // The size is above 2147483647, the largest signed 32-bit number, and the language holds
    // characters that XML reserves.
    EXPECT_EQ(api.SearchSubtitles("tok", "<hr&v>", "1c000", 3000000000u), Reply);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The runs of spaces belong to the expected bytes, so these literals must not be wrapped or
    // re-indented.
    EXPECT_EQ(
        requests[0].body,
        R"(<?xml version="1.0"?><methodCall>  <methodName>LogIn</methodName>  <params>    <param>      <value><string></string></value>    </param>    <param>      <value><string></string></value>    </param>    <param>      <value><string>hrv</string></value>    </param>    <param>      <value><string>OSTestUserAgent</string></value>    </param>  </params></methodCall>)");
    // Each reserved character is escaped once: the ampersand that begins an entity is not escaped
    // again.
    EXPECT_EQ(
        requests[1].body,
        R"(<?xml version="1.0"?><methodCall>  <methodName>LogOut</methodName>  <params>    <param>      <value><string>a&amp;b&lt;c&gt;d</string></value>    </param>  </params></methodCall>)");
    EXPECT_EQ(
        requests[2].body,
        R"(<?xml version="1.0"?><methodCall>  <methodName>SearchSubtitles</methodName>  <params>    <param>      <value><string>tok</string></value>    </param>  <param>   <value>    <array>     <data>      <value>       <struct>        <member>         <name>sublanguageid</name>         <value><string>&lt;hr&amp;v&gt;</string>         </value>        </member>        <member>         <name>moviehash</name>         <value><string>1c000</string></value>        </member>        <member>         <name>moviebytesize</name>         <value><double>3000000000</double></value>        </member>       </struct>      </value>     </data>    </array>   </value>  </param> </params></methodCall>)");
}

TEST(OpensubtitlesapiTest, ByteSizeIsWrittenAsUnsignedSixtyFourBitDecimal) {
    LoopbackServer server;
    Answer(server, 200, Reply);
    const OpenSubtitlesApi api(test::QuickHttpClient(), server.Url("/xml-rpc"));
    // The sizes lie at zero, above the signed 32-bit range, above the unsigned one (4294967295)
    // and at the 64-bit maximum. A double cannot hold that last value exactly, so the digits have
    // to come from the integer although the element is called double.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"},
        {3000000000u, "3000000000"},
        {5000000000u, "5000000000"},
        {18446744073709551615u, "18446744073709551615"},
    };
    for (const auto& [size, digits] : cases)
        api.SearchSubtitles("t", "eng", "a", size);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), std::size(cases));
    // The calls were made one after another, so request i belongs to case i.
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The tags are part of the text looked for; a bare "0" would already be found in the
        // version of the XML declaration.
        const std::string expected = std::string("<double>") + cases[i].second + "</double>";
        EXPECT_NE(requests[i].body.find(expected), std::string::npos) << cases[i].second;
    }
}
