/*
 * Feeds answers of the OpenSubtitles REST service to the parsing functions, without any network.
 * Documented answers come from data files, broken ones are written inline, and the full error text
 * is compared so that a user learns which answer and which field was wrong. Parsing is strict
 * about JSON types where a value is needed, while the quota, the server's message and the renewal
 * time may be missing without an error.
 */
#include "opensubtitles/rest/RestAnswers.h"

#include "support/RestAnswerTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::rest;
using namespace lorvent::test;

namespace {

// One of the answers in tests/data/rest, shaped as the service documents them.
std::string Answer(const std::string& name) {
    return ReadFile(std::filesystem::path(LORVENT_TEST_DATA_DIR) / "rest" / name);
}

// Turns the outcome of a parse into text, so that a missing exception shows up as "no error" in
// the comparison. Only RestAnswerError is caught; another type fails the test.
template <typename Parse> std::string ErrorOf(Parse parse) {
    try {
        parse();
    } catch (const RestAnswerError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(RestAnswersTest, ReadsTheDocumentedAnswers) {
    const LoginAnswer login = ParseLoginAnswer(Answer("login.json"));
    EXPECT_EQ(login.token, "eyJ0eXAiOiJKV1Qi.token1");
    // A host without scheme or path, kept as the answer gives it.
    EXPECT_EQ(login.baseUrl, "api.opensubtitles.com");
    EXPECT_EQ(login.allowedDownloads, 20);

    const AccountInfo account = ParseUserInfoAnswer(Answer("user-info.json"));
    EXPECT_EQ(account.allowedDownloads, 20);
    EXPECT_EQ(account.remainingDownloads, 17);

    const std::vector<SubtitleResult> results = ParseSearchAnswer(Answer("search.json"));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].moviehashMatch);
    ASSERT_EQ(results[0].files.size(), 1u);
    EXPECT_EQ(results[0].files[0].fileId, 9120001);
    EXPECT_EQ(results[0].files[0].fileName, "Heat.1995.srt");
    EXPECT_FALSE(results[1].moviehashMatch);
    EXPECT_EQ(results[1].files[0].fileName, "Heat \"Director's Cut\".ass");
    // A result without files is kept in the list, so code that takes files[0] has to look first.
    EXPECT_TRUE(results[2].files.empty());
    EXPECT_TRUE(ParseSearchAnswer(RestSearchAnswer({})).empty());

    const DownloadAnswer download = ParseDownloadAnswer(Answer("download.json"));
    EXPECT_EQ(download.link, "https://www.opensubtitles.com/download/9120001/x/Heat.srt");
    EXPECT_EQ(download.fileName, "Heat.1995.srt");
    // The allowance is the sum of the downloads used and those left: 3 + 17 = 20.
    EXPECT_EQ(download.quota.allowed, 3 + download.quota.remaining);
    EXPECT_EQ(download.quota.remaining, 17);
    EXPECT_EQ(download.quota.renewsIn, "3 hours and 10 minutes");
    EXPECT_EQ(download.quota.renewsAt, RenewalTime());

    // A refused download still tells the quota, so the same counts and renewal time can be read
    // from the error's body.
    const std::optional<QuotaReport> quota = ParseQuota(Answer("quota-refused.json"));
    ASSERT_TRUE(quota);
    EXPECT_EQ(quota->quota.allowed, 20);
    EXPECT_EQ(quota->quota.remaining, 0);
    EXPECT_EQ(quota->quota.renewsAt, download.quota.renewsAt);
    // An error body without counts gives no quota, not a quota of zero.
    EXPECT_FALSE(ParseQuota(Answer("error-message.json")));
}

TEST(RestAnswersTest, AResultFoundByNameOnlyOrWithoutTheFlagIsNoHashMatch) {
    // Only the JSON value true is a match: a missing flag, null and the text "true" all read as
    // false. The results themselves stay in the list.
    const auto results = ParseSearchAnswer(
        R"({"data":[{"attributes":{"files":[]}},{"attributes":{"moviehash_match":null,"files":[]}},)"
        R"({"attributes":{"moviehash_match":"true","files":[]}}]})");
    ASSERT_EQ(results.size(), 3u);
    for (const SubtitleResult& result : results)
        EXPECT_FALSE(result.moviehashMatch);
}

TEST(RestAnswersTest, BrokenAnswersAreClearErrors) {
    // The position counts bytes from 1: the text is 9 bytes long and ends inside the array. In the
    // next case the first byte is already wrong.
    EXPECT_EQ(ErrorOf([] { ParseSearchAnswer(R"({"data":[)"); }),
              "The search answer of OpenSubtitles is not valid JSON (unterminated array at "
              "byte 9)");
    EXPECT_EQ(ErrorOf([] { ParseLoginAnswer("<html>502 Bad Gateway</html>"); }),
              "The login answer of OpenSubtitles is not valid JSON (illegal value at byte 1)");
    EXPECT_EQ(ErrorOf([] { ParseSearchAnswer("[]"); }),
              "The search answer of OpenSubtitles is not a JSON object");
    EXPECT_EQ(ErrorOf([] { ParseSearchAnswer(R"({"data":{}})"); }),
              "The search answer of OpenSubtitles has no list \"data\"");
    EXPECT_EQ(ErrorOf([] { ParseSearchAnswer(R"({"data":[{"id":"1"}]})"); }),
              "The search answer of OpenSubtitles has no object \"attributes\"");
    EXPECT_EQ(ErrorOf([] {
                  // A number with a fraction is not rounded to an id, since that could name
                  // another file.
                  ParseSearchAnswer(R"({"data":[{"attributes":{"files":[{"file_id":1.5}]}}]})");
              }),
              "The search answer of OpenSubtitles has no whole number \"file_id\"");
    EXPECT_EQ(ErrorOf([] { ParseLoginAnswer(R"({"token":null,"status":200})"); }),
              "The login answer of OpenSubtitles has no text \"token\"");
    // An empty token is treated like a missing one, as no session could be carried by it.
    EXPECT_EQ(ErrorOf([] { ParseLoginAnswer(R"({"token":"","status":200})"); }),
              "The login answer of OpenSubtitles has no text \"token\"");
    EXPECT_EQ(ErrorOf([] {
                  // A number written as text is refused too, not converted.
                  ParseDownloadAnswer(R"({"link":"https://x","requests":1,"remaining":"9"})");
              }),
              "The download answer of OpenSubtitles has no whole number \"remaining\"");
    EXPECT_EQ(ErrorOf([] { ParseDownloadAnswer(R"({"file_name":"a.srt"})"); }),
              "The download answer of OpenSubtitles has no text \"link\"");
    // Each count fits, their sum would not.
    EXPECT_EQ(ErrorOf([] {
                  // 2147483647 + 1 is one more than a signed 32-bit count holds, so the sum has to
                  // be checked before it is made.
                  ParseDownloadAnswer(
                      R"({"link":"https://x","requests":2147483647,"remaining":1})");
              }),
              "The download answer of OpenSubtitles counts more downloads than a count holds "
              "(\"requests\" and \"remaining\")");
    // The sum would fall below the smallest 32-bit value here. ParseQuota reports this as no
    // quota, where ParseDownloadAnswer throws.
    EXPECT_FALSE(ParseQuota(R"({"requests":-2147483648,"remaining":-1})"));
}

TEST(RestAnswersTest, ErrorMessagesComeFromTheAnswerWhenItHasOne) {
    EXPECT_EQ(ErrorMessage(Answer("error-message.json")), "Wrong username or password");
    EXPECT_EQ(ErrorMessage(Answer("error-list.json")), "Invalid file_id");
    // A body that is not JSON, or whose message is not text, gives an empty string. Reading an
    // error must not raise a second one.
    EXPECT_EQ(ErrorMessage("<html><title>503</title></html>"), "");
    EXPECT_EQ(ErrorMessage(R"({"message":3})"), "");
}

// A renewal time the system clock cannot hold is no renewal time.
TEST(RestAnswersTest, ARenewalTimeCenturiesAwayIsNone) {
    // A system clock that counts nanoseconds in 64 bits ends in the year 2262. The time is dropped
    // before it can overflow, and the service's own wording, "3 hours", is still there to show.
    const DownloadAnswer download = ParseDownloadAnswer(
        R"({"link":"https://x","requests":3,"remaining":17,"reset_time":"3 hours",)"
        R"("reset_time_utc":"2946-12-17T00:00:00.000Z"})");
    EXPECT_FALSE(download.quota.renewsAt);
    EXPECT_EQ(download.quota.renewsIn, "3 hours");
}
