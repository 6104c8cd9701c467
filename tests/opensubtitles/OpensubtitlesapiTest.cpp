/*
 * Tests the XML-RPC client for OpenSubtitles from both ends: the exact bytes it sends and what it
 * returns for good, failed and broken replies. A loopback server records well-formed requests,
 * while a raw server plays back replies that a proper HTTP library would not produce. The rule
 * throughout is that a complete reply with status 200 comes back unchanged and a failure becomes
 * an empty string, with no exception. The calls that build documents, such as LogIn and
 * SearchSubtitles, are compared with fixed texts down to their spaces.
 */
#include "opensubtitles/Opensubtitlesapi.h"

#include "support/LoopbackServer.h"
#include "support/RawHttpServer.h"

#include <gtest/gtest.h>

using namespace lorvent;
using lorvent::test::LoopbackServer;

namespace {

// A server whose /xml-rpc answers every POST with `status` and `body`.
void Answer(LoopbackServer& server, int status, const std::string& body) {
    // The lambda copies status and body, since it runs on later requests, when the references
    // passed to this function may no longer be valid.
    server.Http().Post("/xml-rpc", [=](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "text/xml");
    });
}

// Also sent as the request document where only the outcome matters. Its CRLF shows whether line
// ends survive the way back.
const std::string Reply = "<?xml version=\"1.0\"?>\r\n<methodResponse><params/></methodResponse>";

} // namespace

TEST(OpensubtitlesapiTest, PostCarriesExactHeadersAndBodyAndReturnsTheReply) {
    LoopbackServer server;
    Answer(server, 200, Reply);
    const OpenSubtitlesApi api(test::QuickHttpClient(), server.Url("/xml-rpc"));
    // A tab, a byte outside ASCII and a CRLF must arrive as they are, even though the header
    // announces us-ascii: the document is neither re-encoded nor tidied.
    const std::string document("<?xml version=\"1.0\"?><methodCall> \t\xe8\r\n</methodCall>");
    EXPECT_EQ(api.PostXmlRpc(document), Reply);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/xml-rpc");
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml; charset=us-ascii");
    EXPECT_EQ(requests[0].Header("Accept"), "*/*");
    EXPECT_EQ(requests[0].Header("Connection"), "Keep-Alive");
    EXPECT_EQ(requests[0].Header("User-Agent"), "OS Test User Agent");
    EXPECT_EQ(requests[0].body, document);
}

TEST(OpensubtitlesapiTest, EveryFailedCallGivesTheEmptyAnswer) {
    struct Case {
        int status;
        std::string body;
    };
    // The error cases carry a full Reply, so an empty result shows that the status decides and the
    // body is dropped. An empty body with 200 gives the same empty string, so callers cannot tell
    // it from a failure.
    for (const Case& c : {Case{200, ""}, Case{500, Reply}, Case{404, Reply}, Case{302, Reply}}) {
        // A new server for each case, because a registered handler keeps the status and body it
        // was given.
        LoopbackServer server;
        Answer(server, c.status, c.body);
        EXPECT_EQ(
            OpenSubtitlesApi(test::QuickHttpClient(), server.Url("/xml-rpc")).PostXmlRpc(Reply), "")
            << c.status;
    }
    // Here the connection itself fails. LogIn goes the same way as PostXmlRpc and adds no error of
    // its own.
    const OpenSubtitlesApi refused(test::QuickHttpClient(), test::RefusingUrl("/xml-rpc"));
    EXPECT_EQ(refused.PostXmlRpc(Reply), "");
    EXPECT_EQ(refused.LogIn("", "", "hrv", "OSTestUserAgent"), "");
}

TEST(OpensubtitlesapiTest, BrokenOrSilentServersGiveTheEmptyAnswer) {
    struct Case {
        const char* what;
        std::string raw;
        // Whether the server keeps the connection open after sending raw. When it does, the client
        // gets no end of stream and has to give up by itself.
        bool holdOpen;
        std::string answer;
    };
    // A reply counts only when it is complete: 40 bytes out of a promised 1000 are dropped and not
    // returned in part. With a length of 21 the answer is exactly the XML declaration, <?xml
    // version="1.0"?>, which is 21 characters long.
    const std::vector<Case> cases = {
        {"closed in the middle of the body",
         "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + Reply.substr(0, 40), false, ""},
        {"Content-Length longer than the body, connection held",
         "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + Reply, true, ""},
        {"error status without a reason phrase", "HTTP/1.1 500\r\nContent-Length: 0\r\n\r\n", false,
         ""},
        // A missing reason phrase is allowed; the answer counts by its status alone.
        {"success without a reason phrase",
         "HTTP/1.1 200\r\nContent-Length: " + std::to_string(Reply.size()) + "\r\n\r\n" + Reply,
         false, Reply},
        // Only the promised bytes are the answer; what follows them is not read.
        {"Content-Length shorter than the body",
         "HTTP/1.1 200 OK\r\nContent-Length: 21\r\n\r\n" + Reply, false, Reply.substr(0, 21)},
        {"not HTTP at all", "SSH-2.0-OpenSSH_9.2\r\n", false, ""},
        {"announced far over the size limit",
         "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", true, ""},
    };
    for (const Case& c : cases) {
        test::RawHttpServer server(c.raw, c.holdOpen);
        EXPECT_EQ(
            OpenSubtitlesApi(test::QuickHttpClient(), server.Url("/xml-rpc")).PostXmlRpc(Reply),
            c.answer)
            << c.what;
    }
    // This server never answers, so the call can only end through the client's own time limit.
    test::SilentServer silent;
    EXPECT_EQ(
        OpenSubtitlesApi(test::QuickHttpClient(), silent.Url("/xml-rpc")).LogIn("", "", "hrv", "x"),
        "");
}

TEST(OpensubtitlesapiTest, RequestsSendTheirDocumentsByteForByte) {
    LoopbackServer server;
    Answer(server, 200, Reply);
    const OpenSubtitlesApi api(test::QuickHttpClient(), server.Url("/xml-rpc"));
    // Empty user name and password are still written as empty string elements: XML-RPC parameters
    // count by position, so leaving one out would shift the rest.
    EXPECT_EQ(api.LogIn("", "", "hrv", "OSTestUserAgent"), Reply);
    EXPECT_EQ(api.LogOut("a&b<c>d"), Reply);
    // The language shows that values inside the struct are escaped as well. The size, 3000000000,
    // is above 2147483647, the largest signed 32-bit number, and goes out as a double without
    // fraction or exponent.
    EXPECT_EQ(api.SearchSubtitles("tok", "<hr&v>", "1c000", 3000000000u), Reply);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(
        requests[0].body,
        R"(<?xml version="1.0"?><methodCall>  <methodName>LogIn</methodName>  <params>    <param>      <value><string></string></value>    </param>    <param>      <value><string></string></value>    </param>    <param>      <value><string>hrv</string></value>    </param>    <param>      <value><string>OSTestUserAgent</string></value>    </param>  </params></methodCall>)");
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
    // The sizes step past the signed and the unsigned 32-bit range up to the largest 64-bit value.
    // A detour through floating point would round that last one to 18446744073709551616 and show
    // in its final digit.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"},
        {3000000000u, "3000000000"},
        {5000000000u, "5000000000"},
        {18446744073709551615u, "18446744073709551615"},
    };
    for (const auto& [size, digits] : cases)
        api.SearchSubtitles("t", "eng", "a", size);
    const auto requests = server.Requests();
    // Must stop the test on a mismatch, since the loop below indexes requests by the position of
    // the case.
    ASSERT_EQ(requests.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string expected = std::string("<double>") + cases[i].second + "</double>";
        EXPECT_NE(requests[i].body.find(expected), std::string::npos) << cases[i].second;
    }
}
