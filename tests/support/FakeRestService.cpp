/*
 * Registers HTTP handlers on a loopback server and answers from state that tests set through the
 * public methods. API requests pass through the wrapper made by Api, which takes the lock, applies
 * the rate limit and the key check, and then runs the route's handler. A session runs from a
 * login, which issues a token, through a search to a download, which uses up quota and hands out a
 * numbered link. Fetching that link goes around the wrapper and returns the file's bytes. m_mutex
 * guards the state shared by the server's handlers and the setters.
 */
#include "FakeRestService.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace lorvent::test {
namespace {

constexpr const char* Json = "application/json";

// A body that is not a JSON object gives an empty object, so its fields read as empty strings or 0
// and the handlers refuse them through their ordinary checks.
QJsonObject BodyObject(const httplib::Request& request) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
}

// The query as the service wants it: keys in alphabetical order, values in lower case and
// percent-encoded, no page=1.
std::string CanonicalQuery(const httplib::Request& request) {
    std::vector<std::pair<std::string, std::string>> items(request.params.begin(),
                                                           request.params.end());
    // Sorts by key and then by value, so a repeated key also has one fixed order.
    std::sort(items.begin(), items.end());
    std::string query;
    for (auto [key, value] : items) {
        // Lower-cased before encoding, so the hex digits of the escapes stay upper case: "A/B"
        // becomes "a%2Fb".
        std::transform(value.begin(), value.end(), value.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (key == "page" && value == "1")
            continue;
        query += (query.empty() ? "" : "&") + key + "=" +
                 QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
    }
    return query;
}

} // namespace

// m_server is declared before m_baseUrl, so it is already constructed when Authority() asks it for
// the port.
FakeRestService::FakeRestService() : m_baseUrl(Authority()) {
    httplib::Server& http = m_server.Http();
    http.Post(
        "/api/v1/login", Api([this](const httplib::Request& request, httplib::Response& response) {
            const QJsonObject body = BodyObject(request);
            const auto account = m_accounts.find(body.value("username").toString().toStdString());
            // An unknown name and a wrong password get the same answer. The account's pair holds
            // the password first and the allowed downloads second.
            if (account == m_accounts.end() ||
                account->second.first != body.value("password").toString().toStdString()) {
                response.status = 401;
                response.set_content(RestErrorAnswer("Wrong username or password", 401), Json);
                return;
            }
            // Numbered from the size of the list, which also counts tokens added by AcceptToken:
            // with one already there, the first login issues number 2.
            m_tokens.push_back("eyJ0eXAiOiJKV1Qi.token" + std::to_string(m_tokens.size() + 1));
            response.set_content(
                RestLoginAnswer(m_tokens.back(), m_baseUrl, account->second.second), Json);
        }));
    http.Get("/api/v1/subtitles",
             Api([this](const httplib::Request& request, httplib::Response& response) {
                 if (!Authorized(request, response))
                     return;
                 const std::string canonical = CanonicalQuery(request);
                 const size_t queryStart = request.target.find('?');
                 // Compares the raw target, since parsed parameters no longer show order or
                 // encoding. "?query=Foo&languages=en" is redirected to "?languages=en&query=foo",
                 // which then matches itself. A target without "?" is redirected too.
                 if (queryStart == std::string::npos ||
                     request.target.substr(queryStart + 1) != canonical) {
                     response.status = 301;
                     response.set_header("Location", "/api/v1/subtitles?" + canonical);
                     return;
                 }
                 // When a request has both parameters, the name decides and the hash is ignored.
                 const bool byName = request.has_param("query");
                 const auto& answers = byName ? m_nameAnswers : m_answers;
                 // Past the redirect the values are in lower case, so results set under a key with
                 // capital letters are not found. A missing parameter reads as an empty string.
                 const auto found =
                     answers.find({request.get_param_value("languages"),
                                   request.get_param_value(byName ? "query" : "moviehash")});
                 // A search nobody set up is a success with no results, not an error.
                 response.set_content(found == answers.end() ? RestSearchAnswer({}) : found->second,
                                      Json);
             }));
    http.Post("/api/v1/download",
              Api([this](const httplib::Request& request, httplib::Response& response) {
                  if (!Authorized(request, response))
                      return;
                  const QJsonObject body = BodyObject(request);
                  const qint64 fileId = body.value("file_id").toInteger();
                  const RestResult* result = ResultOf(fileId);
                  // A missing or non-integer file_id reads as 0 and is refused here, as is a
                  // result without a file name.
                  if (fileId <= 0 || !result || result->fileName.empty()) {
                      response.status = 400;
                      response.set_content(RestErrorAnswer("Invalid file_id", 400), Json);
                      return;
                  }
                  const std::string fileName =
                      result->servedName.empty() ? result->fileName : result->servedName;
                  // Checked before the quota, so a refused conversion costs no download.
                  if (const std::optional<std::string> refused = RefusedConversion(body)) {
                      response.status = 400;
                      response.set_content(RestErrorAnswer(*refused, 400), Json);
                      return;
                  }
                  if (m_remaining == 0) {
                      response.status = 406;
                      response.set_content(RestQuotaAnswer(m_requests), Json);
                      return;
                  }
                  // The two counters move together, so their sum stays the same: from 100 and 0 to
                  // 99 and 1. The user info answer reports that sum as the allowance.
                  --m_remaining;
                  ++m_requests;
                  // The serial makes each link distinct even for the same file, and tells the link
                  // handler which download it came from: file 7 asked for twice as the first
                  // downloads gives /download/7/1 and /download/7/2.
                  const std::string link = m_server.Url("/download/" + std::to_string(fileId) +
                                                        "/" + std::to_string(++m_linkSerial));
                  if (body.contains("in_fps"))
                      m_convertedLinks.insert(m_linkSerial);
                  response.set_content(RestDownloadAnswer(link, fileName, m_requests, m_remaining),
                                       Json);
              }));
    http.Get("/api/v1/infos/user",
             Api([this](const httplib::Request& request, httplib::Response& response) {
                 // Needed before Authorized, which lets a request without this header through.
                 if (!request.has_header("Authorization")) {
                     response.status = 401;
                     response.set_content(RestErrorAnswer("You must be logged in", 401), Json);
                     return;
                 }
                 if (Authorized(request, response))
                     response.set_content(
                         RestUserInfoAnswer(m_remaining + m_requests, m_requests, m_remaining),
                         Json);
             }));
    http.Get("/api/v1/infos/formats", Api([](const httplib::Request&, httplib::Response& response) {
                 response.set_content(RestFormatsAnswer(), Json);
             }));
    http.Delete("/api/v1/logout",
                Api([this](const httplib::Request& request, httplib::Response& response) {
                    if (!Authorized(request, response))
                        return;
                    response.set_content(RestLogoutAnswer(), Json);
                }));
    // Not wrapped by Api, so a link needs no key and spends no rate-limit refusal, and the handler
    // has to take the lock itself.
    http.Get(R"(/download/(\d+)/(\d+))", [this](const httplib::Request& request,
                                                httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        // Counted per fetch, whichever link is asked for and before the file is looked up.
        if (m_expiredLinks > 0) {
            --m_expiredLinks;
            response.status = 410;
            response.set_content("This link has expired", "text/plain");
            return;
        }
        const std::int64_t fileId = std::stoll(request.matches[1].str());
        const auto converted = m_convertedFiles.find(fileId);
        // Both must hold: the link came from a conversion and converted bytes were set for the
        // file. Otherwise the plain bytes are served.
        if (m_convertedLinks.contains(std::stoi(request.matches[2].str())) &&
            converted != m_convertedFiles.end()) {
            response.set_content(converted->second, "application/x-subrip");
            return;
        }
        const auto file = m_files.find(fileId);
        response.set_content(file == m_files.end() ? "1\n00:00:01,000 --> 00:00:02,000\nHello\n"
                                                   : file->second,
                             "application/x-subrip");
    });
}

// The lock is held while the wrapped handler runs, so handlers and the private helpers use the
// state without locking. Calling one of the public setters from a handler would lock the same
// non-recursive mutex twice.
FakeRestService::Handler FakeRestService::Api(Handler handler) {
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(m_mutex);
        response.set_header("RateLimit-Limit", "5");
        // Comes before the key check, so a request with a wrong key also uses up one refusal.
        if (m_tooMany > 0) {
            --m_tooMany;
            response.status = 429;
            response.set_header("RateLimit-Remaining", "0");
            response.set_header("RateLimit-Reset", std::to_string(m_tooManyReset));
            response.set_header("Retry-After", std::to_string(m_tooManyReset));
            response.set_content(RestErrorAnswer("Too many requests", 429), Json);
            return;
        }
        response.set_header("RateLimit-Remaining", std::to_string(m_rateLimitRemaining));
        response.set_header("RateLimit-Reset", std::to_string(m_rateLimitReset));
        if (request.get_header_value("Api-Key") != ApiKey) {
            response.status = 403;
            response.set_content(RestErrorAnswer("You cannot consume this service", 403), Json);
            return;
        }
        handler(request, response);
        // Cuts the seven characters of the prefix, so "/api/v1/subtitles" is compared as
        // "/subtitles". The body is halved after the handler ran: the status stays, and a broken
        // download answer has still used up quota.
        const std::string path = request.path.substr(std::string("/api/v1").size());
        if (std::find(m_broken.begin(), m_broken.end(), path) != m_broken.end())
            response.set_content(response.body.substr(0, response.body.size() / 2), Json);
    };
}

// Fills in the 401 itself when it returns false, so the caller just returns.
bool FakeRestService::Authorized(const httplib::Request& request,
                                 httplib::Response& response) const {
    if (!request.has_header("Authorization"))
        return true;
    const std::string given = request.get_header_value("Authorization");
    for (const std::string& token : m_tokens) {
        if (given == "Bearer " + token)
            return true;
    }
    response.status = 401;
    response.set_content(RestErrorAnswer("Invalid token", 401), Json);
    return false;
}

// The pointer leads into the stored vectors, so it holds while the caller keeps the lock; setting
// results for the same key again replaces them. Results set by hash are searched before those set
// by name.
const RestResult* FakeRestService::ResultOf(std::int64_t fileId) const {
    for (const auto* found : {&m_results, &m_nameResults}) {
        for (const auto& [key, results] : *found) {
            for (const RestResult& result : results) {
                if (result.fileId == fileId)
                    return &result;
            }
        }
    }
    return nullptr;
}

std::optional<std::string> FakeRestService::RefusedConversion(const QJsonObject& body) const {
    const bool in = body.contains("in_fps");
    const bool out = body.contains("out_fps");
    if (!in && !out)
        return std::nullopt;
    // Exactly one of the two rates was given.
    if (in != out)
        return "in_fps and out_fps go together";
    // A rate sent as a string, such as "25", is refused, as is a target rate of zero or less.
    if (!body.value("in_fps").isDouble() || !body.value("out_fps").isDouble() ||
        body.value("out_fps").toDouble() <= 0)
        return "in_fps and out_fps are frame rates";
    const RestResult* result = ResultOf(body.value("file_id").toInteger());
    // The tolerance absorbs rounding: for a result at 23.976, 23.9765 passes and 24 is refused.
    if (result && std::abs(body.value("in_fps").toDouble() - result->fps) > 0.001)
        return "in_fps is not the rate the subtitle is timed for";
    return std::nullopt;
}

void FakeRestService::SetConvertedFileBytes(std::int64_t fileId, const std::string& bytes) {
    std::lock_guard lock(m_mutex);
    m_convertedFiles[fileId] = bytes;
}

std::string FakeRestService::Endpoint() const {
    return m_server.Url("/api/v1");
}

std::string FakeRestService::Authority() const {
    return "127.0.0.1:" + std::to_string(m_server.Port());
}

std::vector<std::string> FakeRestService::ApiCalls() const {
    std::vector<std::string> calls;
    // Reads the server's own record, not state under m_mutex. "/api/v1/login" becomes "POST
    // /login"; fetches of download links lack the prefix and drop out.
    for (const RecordedRequest& request : m_server.Requests()) {
        if (request.target.starts_with("/api/v1"))
            calls.push_back(request.method + " " + request.target.substr(7));
    }
    return calls;
}

void FakeRestService::AddAccount(const std::string& username, const std::string& password,
                                 int allowedDownloads) {
    std::lock_guard lock(m_mutex);
    m_accounts[username] = {password, allowedDownloads};
}

void FakeRestService::SetBaseUrl(const std::string& baseUrl) {
    std::lock_guard lock(m_mutex);
    m_baseUrl = baseUrl;
}

void FakeRestService::SetResults(const std::string& language, const std::string& moviehash,
                                 std::vector<RestResult> results) {
    std::lock_guard lock(m_mutex);
    // Written before the results are moved from on the next line. The answer serves searches,
    // while the results let ResultOf check downloads, so both are set under one lock.
    m_answers[{language, moviehash}] = RestSearchAnswer(results);
    m_results[{language, moviehash}] = std::move(results);
}

void FakeRestService::SetNameResults(const std::string& language, const std::string& query,
                                     std::vector<RestResult> results) {
    std::lock_guard lock(m_mutex);
    // Kept apart from the hash searches, so a name and a hash that are spelled alike cannot
    // collide.
    m_nameAnswers[{language, query}] = RestSearchAnswer(results);
    m_nameResults[{language, query}] = std::move(results);
}

void FakeRestService::SetFileBytes(std::int64_t fileId, const std::string& bytes) {
    std::lock_guard lock(m_mutex);
    m_files[fileId] = bytes;
}

void FakeRestService::SetRemainingDownloads(int remaining) {
    std::lock_guard lock(m_mutex);
    // Leaves m_requests alone: setting 5 after two downloads makes the reported allowance 7.
    m_remaining = remaining;
}

void FakeRestService::SetRateLimit(int remaining, int resetSeconds) {
    std::lock_guard lock(m_mutex);
    // Fixed values that requests do not count down.
    m_rateLimitRemaining = remaining;
    m_rateLimitReset = resetSeconds;
}

void FakeRestService::RefuseAsTooMany(int count, int resetSeconds) {
    std::lock_guard lock(m_mutex);
    // Replaces a count still pending instead of adding to it.
    m_tooMany = count;
    m_tooManyReset = resetSeconds;
}

void FakeRestService::ExpireLinks(int count) {
    std::lock_guard lock(m_mutex);
    m_expiredLinks = count;
}

void FakeRestService::AcceptToken(const std::string& token) {
    std::lock_guard lock(m_mutex);
    m_tokens.push_back(token);
}

void FakeRestService::BreakAnswers(const std::string& path) {
    std::lock_guard lock(m_mutex);
    // Stays in force for the life of the object. The path must match exactly, without the prefix
    // or a query.
    m_broken.push_back(path);
}

} // namespace lorvent::test
