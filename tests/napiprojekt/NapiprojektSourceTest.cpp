/*
 * Checks the Napiprojekt hash on real files, then drives the subtitle source against a fake
 * service on a loopback port. The fixture writes a five-byte movie, builds the source from its
 * description with the address replaced, and runs the search and installation through
 * SearchAndDownload. Tests set the fake's answer first, run the source, then look at the installed
 * file, the recorded requests or the failure thrown. Much of the checking is about the reach of a
 * failure: whether it concerns one movie, the whole source or a service that cannot be reached.
 */
#include "napiprojekt/NapiprojektSource.h"

#include "napiprojekt/NapiprojektDescription.h"
#include "napiprojekt/NapiprojektHash.h"
#include "sources/SearchAndDownload.h"
#include "support/EnglishText.h"
#include "support/FailingReadFile.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::napiprojekt;
using namespace lorvent::test;

namespace {

// The MD5 of the five bytes "movie", the whole of the test's movie file.
constexpr const char* MovieHash = "aed34b9f60ee115dfa7918b742336277";
// A MicroDVD subtitle in UTF-8, and its Base64 as the service sends it.
constexpr const char* MicroDvd = "{1}{50}Dzień dobry|Cześć\n";
// The Base64 is broken by a line feed, so the decoder has to pass over it. The 28 characters
// before the break give 21 bytes and the 12 after it, two of them padding, give 7: together the 28
// bytes of MicroDvd.
constexpr const char* MicroDvdBase64 = "ezF9ezUwfUR6aWXFhCBkb2JyeXxD\nemXFm8SHCg==";

// A stand-in for Napiprojekt's API on a loopback port: a form POSTed to its one address,
// answered with the XML the test sets.
class FakeNapiprojekt {
public:
    // The handler reads the answer when a request arrives, so a test may change it between two
    // searches without registering the address again. It captures this, so the object must stay
    // where it was built.
    FakeNapiprojekt() {
        m_server.Http().Post("/api/api-napiprojekt3.php",
                             [this](const httplib::Request&, httplib::Response& response) {
                                 // The request is served on a thread of the HTTP server while
                                 // Answer runs on the test's own, so status and body are read
                                 // under one lock. Without it a reply could mix the status of one
                                 // answer with the body of another.
                                 const std::lock_guard lock(m_mutex);
                                 response.status = m_status;
                                 response.set_content(m_body, "text/xml");
                             });
    }
    std::string Endpoint() const { return m_server.Url("/api/api-napiprojekt3.php"); }
    void Answer(int status, std::string body) {
        const std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
    }
    std::vector<RecordedRequest> Requests() const { return m_server.Requests(); }

private:
    LoopbackServer m_server;
    std::mutex m_mutex;
    int m_status = 200;
    std::string m_body;
};

// Joins a temporary folder, the movie's path in it and the fake service. Outcome makes one full
// run and lets a failure through; Failure makes the same run and expects it to throw.
class NapiprojektSourceTest : public ::testing::Test {
protected:
    // The movie searched for in `language` by the source as the run makes it, and the subtitle
    // installed beside it.
    DownloadResult Outcome(const SourceLanguage& language = {"POL", "pol"},
                           const std::string& endpoint = {}) {
        // The content must stay "movie": MovieHash, which the request is checked against, is the
        // MD5 of just these bytes.
        WriteFile(m_movie, "movie");
        SourceEnvironment environment{QuickHttpClient()};
        // An empty endpoint stands for the fake's own address. A test passes another one only to
        // point the source away from the fake.
        environment.endpoints["napiprojekt"] = endpoint.empty() ? m_service.Endpoint() : endpoint;
        const std::unique_ptr<SubtitleSource> source =
            Description().make({{"Ask", "true"}}, {}, environment);
        return SearchAndDownload(*source, {m_movie, {}, {}, {}, {}}, language, false, {});
    }
    // Gives back the failure so that a test can look at its reach and cause. Exceptions of other
    // types are not caught here and fail the test by themselves.
    SourceFailure Failure(const std::string& endpoint = {}) {
        try {
            Outcome({"POL", "pol"}, endpoint);
        } catch (const SourceFailure& failure) {
            return failure;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, so a value still
        // has to be returned.
        ADD_FAILURE() << "no failure";
        return SourceFailure(SourceStep::Search, FailureReach::Movie, "");
    }

    TempDir m_folder;
    // Built from m_folder, which therefore has to be declared before it: members are initialised
    // in the order of their declaration.
    const std::filesystem::path m_movie = m_folder / "Heat.1995.avi";
    FakeNapiprojekt m_service;
};

} // namespace

TEST(NapiprojektHashTest, IsTheMd5OfTheFirstTenMebibytes) {
    TempDir folder;
    // The 1000 bytes past the limit must not count. If they were hashed too, the digest would
    // differ from the expected one.
    std::string bytes(HashedBytes + 1000, '\0');
    // The period of 251 is odd, so the pattern does not line up with blocks whose size is a power
    // of two. A block skipped, repeated or read out of order changes the digest.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i % 251);
    WriteFile(folder / "long.mkv", bytes);
    WriteFile(folder / "short.mkv", "movie");
    EXPECT_EQ(NapiprojektHash(folder / "long.mkv"), "d9a6fbf6e6dbdfe64365f218c62dbcd7");
    // A file shorter than the limit is hashed whole, so the result is the plain MD5 of its five
    // bytes.
    EXPECT_EQ(NapiprojektHash(folder / "short.mkv"), MovieHash);
}

// A read that fails is no end of the file: the hash of the bytes before it would be another
// file's.
TEST(NapiprojektHashTest, AFailedReadNamesTheFileAndTheReason) {
    TempDir folder;
    const std::filesystem::path movie = folder / "Heat.mkv";
    if (!MakeFailingReadFile(movie))
        GTEST_SKIP() << "no file whose reads fail can be made here (no /proc)";
    try {
        NapiprojektHash(movie);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // The whole message is compared, because it must carry both the path and the system's
        // reason for the failed read.
        EXPECT_EQ(error.what(),
                  "The file \"" + movie.string() + "\" could not be read: Input/output error");
    }
}

TEST_F(NapiprojektSourceTest, APolishSubtitleIsAskedForByTheHashAndInstalledAsItsFormat) {
    m_service.Answer(200, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result>"
                                      "<status>success</status><subtitles><id>1</id><hash>") +
                              MovieHash + "</hash><content><![CDATA[" + MicroDvdBase64 +
                              "]]></content></subtitles></result>");
    EXPECT_EQ(Outcome().installed, 1);
    // The extension follows the format found in the decoded bytes, MicroDVD giving .sub, while the
    // name before it is the movie's. The bytes are installed unchanged, Polish letters included.
    EXPECT_EQ(ReadFile(m_folder / "Heat.1995.sub"), MicroDvd);
    const std::vector<RecordedRequest> requests = m_service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // MatchesRegex has to match the entire body, so an added, missing or reordered field fails.
    // Only the client version is left open. The language goes out as PL although the caller names
    // it POL.
    EXPECT_THAT(requests[0].body,
                ::testing::MatchesRegex(std::string("client=Lorvent&client_ver=[0-9.]+&"
                                                    "downloaded_subtitles_id=") +
                                        MovieHash +
                                        "&downloaded_subtitles_lang=PL&"
                                        "downloaded_subtitles_txt=1&mode=1"));
}

// Every way the service's clients know it to tell that it has no subtitle for the movie: the
// run keeps each as "none", whose wait spares the service the same question tomorrow.
TEST_F(NapiprojektSourceTest, EveryShapeOfNoSubtitleFindsNothing) {
    const char* answers[] = {
        "<result><status>fail</status></result>",
        // The status of the movie alone, with the service's other news.
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result><movie><status>failed</status>"
        "</movie><advertisment><type>flash</type></advertisment><update_info><version_number>"
        "2.2.0.2399</version_number></update_info><response_time>0.08 s.</response_time></result>",
        "<result><response_time>0.02 s.</response_time></result>",
        // Found, with its cover and facts but no subtitle.
        "<result><movie><status>success</status><title>Heat</title></movie>"
        "<status>success</status></result>",
        "<result><status>success</status><subtitles><content><![CDATA[]]></content>"
        "</subtitles></result>",
    };
    // One fixture serves all the answers, each replacing the one before. An exception from Outcome
    // would also fail the test, so each shape has to end as an empty list and not as an error.
    for (const char* answer : answers) {
        m_service.Answer(200, answer);
        EXPECT_EQ(Outcome().listedCount, 0) << answer;
    }
}

TEST_F(NapiprojektSourceTest, AnotherLanguageThanPolishIsNotAsked) {
    WriteFile(m_movie, "movie");
    NapiprojektSource source(QuickHttpClient(), m_service.Endpoint());
    const MovieKeys movie{m_movie, {}, {}, {}, {}};
    // WhyNotAsked gives a reason for a language that is turned down and nothing for one that is
    // served.
    EXPECT_EQ(test::EnglishOf(source.WhyNotAsked(movie, {"ENG", "eng"})), "Polish subtitles only");
    EXPECT_EQ(test::EnglishOf(source.WhyNotAsked(movie, {"POL", "pol"})), std::nullopt);
    // The full run has to respect that reason too: it lists nothing, and the fake records no
    // request.
    EXPECT_EQ(Outcome({"ENG", "eng"}).listedCount, 0);
    EXPECT_TRUE(m_service.Requests().empty());
}

TEST_F(NapiprojektSourceTest, TooManyRequestsStopTheSourceForTheRun) {
    m_service.Answer(429, "slow down");
    const SourceFailure failure = Failure();
    // Status 429 is about the client and not about this movie, so it reaches further than the 503
    // in the table below, which stays with the movie.
    EXPECT_EQ(failure.Reach(), FailureReach::Source);
    EXPECT_TRUE(failure.Refused());
    EXPECT_THAT(failure.Cause(), ::testing::HasSubstr("Napiprojekt refused too many requests"));
}

// A proxy's challenge in place of the service's answer: one line that names the status.
TEST_F(NapiprojektSourceTest, AWebPageInPlaceOfTheAnswerIsToldInOneLine) {
    // The 4000 spaces make the page long. The cause is compared whole, so neither the page's
    // markup nor its padding may leak into it.
    m_service.Answer(403, "<!DOCTYPE html><html lang=\"en-US\"><head><title>Just a moment..."
                          "</title><meta http-equiv=\"refresh\" content=\"360\"></head>\n<body>"
                          "<noscript>Enable JavaScript and cookies to continue</noscript>" +
                              std::string(4000, ' ') + "</body></html>\n");
    EXPECT_EQ(Failure().Cause(), "The server answered HTTP/1.1 403 Forbidden, a web page in "
                                 "place of the service's answer.");
}

TEST_F(NapiprojektSourceTest, ARefusalOrABrokenAnswerIsTheMoviesFailure) {
    // The first case fails by its status, the others arrive with 200 and fail one step later each:
    // parsing the XML, finding its root, decoding the content.
    const struct {
        int status;
        const char* body;
        const char* cause;
    } cases[] = {
        {503, "busy", "503"},
        {200, "<html><body>Error", "The answer of Napiprojekt is not well-formed XML"},
        {200, "<answer/>", "The answer of Napiprojekt has no <result>"},
        {200,
         "<result><status>success</status><subtitles><content>*not base64*</content>"
         "</subtitles></result>",
         "is not Base64"},
    };
    for (const auto& test : cases) {
        m_service.Answer(test.status, test.body);
        const SourceFailure failure = Failure();
        EXPECT_EQ(failure.Reach(), FailureReach::Movie) << test.body;
        EXPECT_THAT(failure.Cause(), ::testing::HasSubstr(test.cause)) << test.body;
    }
}

TEST_F(NapiprojektSourceTest, AServiceOutOfReachIsNotAskedAgain) {
    // RefusingUrl replaces the fake's address, so no HTTP status comes back at all. That is told
    // apart from a service that answers with an error, whose reach is the movie.
    EXPECT_EQ(Failure(RefusingUrl()).Reach(), FailureReach::Unreachable);
}
