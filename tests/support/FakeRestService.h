#pragma once

#include "LoopbackServer.h"
#include "RestAnswerTexts.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QJsonObject;

namespace lorvent::test {

// A stand-in for the OpenSubtitles REST service on a loopback port. It answers as the
// service's documentation says, in the documented shapes (see RestAnswerTexts.h): it asks
// for the API key, logs accounts in and out, redirects a search whose query is not in
// its canonical form, counts downloads against a quota, and serves the files behind its
// download links. Tests arrange rate-limit refusals, expired links and broken answers.
// Every request, to the API and to the links, is recorded in order.
class FakeRestService {
public:
    static constexpr const char* ApiKey = "k3y-0f-the-test";

    FakeRestService();

    std::string Endpoint() const;  // where the API is, "http://127.0.0.1:<port>/api/v1"
    std::string Authority() const; // "127.0.0.1:<port>"
    std::vector<RecordedRequest> Requests() const { return m_server.Requests(); }
    // The requests to the API alone, as "METHOD /path?query".
    std::vector<std::string> ApiCalls() const;

    // Set up before the first request.
    void AddAccount(const std::string& username, const std::string& password,
                    int allowedDownloads = 20);
    // What a login names as the host of the session; this service's own by default.
    void SetBaseUrl(const std::string& baseUrl);
    void SetResults(const std::string& language, const std::string& moviehash,
                    std::vector<RestResult> results);
    // The results of a search by name: `query` as the service reads it, in lower case.
    void SetNameResults(const std::string& language, const std::string& query,
                        std::vector<RestResult> results);
    void SetFileBytes(std::int64_t fileId, const std::string& bytes);
    // What a file's link serves once the download asked for it converted to another frame
    // rate. A download that asks for a conversion is refused (400) unless it names both rates,
    // as numbers, and the rate its result is timed for as the one to convert from.
    void SetConvertedFileBytes(std::int64_t fileId, const std::string& bytes);
    void SetRemainingDownloads(int remaining);
    // The RateLimit-Remaining and RateLimit-Reset every API answer carries.
    void SetRateLimit(int remaining, int resetSeconds);
    // Refuses the next `count` API requests as too many (429), asking for `resetSeconds`.
    void RefuseAsTooMany(int count, int resetSeconds);
    // The next `count` fetches of download links find the link expired (410).
    void ExpireLinks(int count);
    // Accepts a token another instance issued: a login there may send the session here.
    void AcceptToken(const std::string& token);
    // Answers requests to this API path ("/subtitles", ...) with broken JSON.
    void BreakAnswers(const std::string& path);

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    Handler Api(Handler handler);
    bool Authorized(const httplib::Request& request, httplib::Response& response) const;
    const RestResult* ResultOf(std::int64_t fileId) const;
    // Why the conversion a download body asks for is refused; empty when it is not.
    std::optional<std::string> RefusedConversion(const QJsonObject& body) const;

    LoopbackServer m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, std::pair<std::string, int>> m_accounts;
    std::string m_baseUrl;
    std::vector<std::string> m_tokens;
    std::map<std::pair<std::string, std::string>, std::vector<RestResult>> m_results;
    std::map<std::pair<std::string, std::string>, std::vector<RestResult>> m_nameResults;
    // The search answers, written when the results are set: a huge list takes long to write
    // in a sanitized build, longer than the quick client waits for a first byte.
    std::map<std::pair<std::string, std::string>, std::string> m_answers;
    std::map<std::pair<std::string, std::string>, std::string> m_nameAnswers;
    std::map<std::int64_t, std::string> m_files;
    std::map<std::int64_t, std::string> m_convertedFiles;
    std::set<int> m_convertedLinks; // by serial
    int m_remaining = 100;
    int m_requests = 0;
    int m_rateLimitRemaining = 4;
    int m_rateLimitReset = 1;
    int m_tooMany = 0;
    int m_tooManyReset = 1;
    int m_expiredLinks = 0;
    int m_linkSerial = 0;
    std::vector<std::string> m_broken;
};

} // namespace lorvent::test
