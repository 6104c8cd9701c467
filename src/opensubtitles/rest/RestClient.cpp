/*
 * Carries out one session with the service over HTTP. API requests go through Call, which adds the
 * key and the token and resends after a rate refusal; Succeeded then turns a refusal into an
 * exception, and a parser from RestAnswers reads the body. Login changes the state the later calls
 * share, the endpoint and the token, and Logout clears the token. Subtitle files are fetched
 * outside this path, straight through m_http.
 */
#include "RestClient.h"

#include "platform/AsciiText.h"
#include "platform/FailureCause.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace lorvent::rest {
namespace {

// A request refused as one too many is sent again after its wait, this many times.
constexpr int RateLimitRetries = 2;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The query as the service wants it, or it redirects: keys in alphabetical order (a map's
// order), values in lower case (of every script: titles are UTF-8).
std::string LowerCaseQueryText(std::map<std::string, std::string> items) {
    // Lower-cased through QString because a bytewise change would miss letters beyond ASCII:
    // "AMÉLIE" has to become "amélie". The map is this function's own copy, so the caller's query
    // keeps its case.
    for (auto& [key, value] : items)
        value = Text(value).toLower().toStdString();
    return QueryText(items);
}

std::string JsonBody(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// "scheme://authority/path" split at its authority.
struct UrlParts {
    std::string scheme;
    std::string authority;
    std::string path;
};

UrlParts SplitUrl(const std::string& url) {
    const size_t schemeEnd = url.find("://");
    const size_t authorityStart = schemeEnd == std::string::npos ? 0 : schemeEnd + 3;
    const size_t pathStart = std::min(url.find('/', authorityStart), url.size());
    return {schemeEnd == std::string::npos ? std::string() : url.substr(0, schemeEnd),
            url.substr(authorityStart, pathStart - authorityStart), url.substr(pathStart)};
}

// Without port and in lower case, so that hosts can be compared as plain text.
std::string HostName(const std::string& authority) {
    return AsciiLowerCase(authority.substr(0, authority.find(':')));
}

// Lets through only letters, digits, dots and hyphens with an optional port, so that the text can
// be put into a URL as an authority and nothing else. "user@host" fails on the "@", "host:" on its
// empty port, and a second colon on the digit test. The "0" merely lets a missing port pass the
// port tests.
bool IsHostAndPort(const std::string& authority) {
    const size_t colon = authority.find(':');
    const std::string host = authority.substr(0, colon);
    const std::string port = colon == std::string::npos ? "0" : authority.substr(colon + 1);
    return !host.empty() &&
           std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }) &&
           !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The login may move a session to another host of the service (such as one for VIP
// members), never elsewhere: the API key and the token go wherever requests go.
bool SameService(const std::string& current, const std::string& named) {
    if (named == current)
        return true;
    const size_t firstDot = current.find('.');
    if (firstDot == std::string::npos)
        return false;
    // The domain keeps its leading dot: from "api.site.test" it is ".site.test", which admits
    // "vip.site.test" but neither "othersite.test" nor "site.test" itself. The second dot is
    // required because "site.test" would give ".test" and so admit every host under it; such a
    // host matches only itself.
    const std::string domain = current.substr(firstDot);
    return domain.find('.', 1) != std::string::npos && named.size() > domain.size() &&
           named.ends_with(domain);
}

} // namespace

// The initializers read m_settings after it has taken over the argument, so it must stay declared
// before m_endpoint and m_pacing.
OpenSubtitlesRestClient::OpenSubtitlesRestClient(HttpClient http, RestClientSettings settings,
                                                 Waiter& waiter)
    : m_http(std::move(http)), m_settings(std::move(settings)), m_endpoint(m_settings.endpoint),
      m_pacing(waiter, m_settings.longestWait) {}

// Returns the answer whatever its status; callers that need a success pass it through Succeeded.
// An exception from Send is not retried.
HttpResponse OpenSubtitlesRestClient::Call(const std::string& method, const std::string& path,
                                           const std::string& body) {
    HttpRequest request{method,
                        m_endpoint + path,
                        {{"Api-Key", m_settings.apiKey},
                         {"User-Agent", m_settings.userAgent},
                         {"Accept", "application/json"}},
                        body};
    if (!body.empty())
        request.headers.push_back({"Content-Type", "application/json"});
    if (!m_token.empty())
        request.headers.push_back({"Authorization", "Bearer " + m_token});
    // Attempts 0, 1 and 2 make three sends at most; a third 429 is returned like any other answer.
    // The pacing is told of every answer, refused ones included, before the next attempt asks it
    // again.
    for (int attempt = 0;; ++attempt) {
        m_pacing.BeforeRequest();
        HttpResponse answer = m_http.Send(request);
        m_pacing.AfterAnswer(answer);
        if (answer.status != 429 || attempt == RateLimitRetries)
            return answer;
    }
}

// Stands between Call and the parsers, so that a refusal is reported in the service's own words
// and not as an answer that lacks a member.
HttpResponse OpenSubtitlesRestClient::Succeeded(HttpResponse answer) const {
    if (answer.Succeeded())
        return answer;
    throw HttpProtocolError(answer.statusLine, answer.status, ErrorMessage(answer.body), {},
                            RequestCredentials::ApiKey);
}

void OpenSubtitlesRestClient::SwitchHost(const std::string& baseUrl) {
    if (baseUrl.empty())
        return;
    const UrlParts named = SplitUrl(baseUrl);
    UrlParts endpoint = SplitUrl(m_endpoint);
    if (!IsHostAndPort(named.authority) ||
        !SameService(HostName(endpoint.authority), HostName(named.authority)))
        throw RestAnswerError("The login answer of OpenSubtitles names a host outside the "
                              "service: \"" +
                              ShowableExcerpt(baseUrl, 200) + "\"");
    m_endpoint = endpoint.scheme + "://" + named.authority + endpoint.path;
}

LoginAnswer OpenSubtitlesRestClient::Login(std::string_view username, std::string_view password) {
    const std::string body = JsonBody({{QStringLiteral("username"), Text(username)},
                                       {QStringLiteral("password"), Text(password)}});
    LoginAnswer login = ParseLoginAnswer(Succeeded(Call("POST", "/login", body)).body);
    // Before the token is stored: if the host is refused, the exception leaves the new token
    // unused.
    SwitchHost(login.baseUrl);
    m_token = login.token;
    return login;
}

AccountInfo OpenSubtitlesRestClient::UserInfo() {
    return ParseUserInfoAnswer(Succeeded(Call("GET", "/infos/user")).body);
}

std::vector<SubtitleResult>
OpenSubtitlesRestClient::SearchFor(const std::map<std::string, std::string>& query) {
    return ParseSearchAnswer(
        Succeeded(Call("GET", "/subtitles?" + LowerCaseQueryText(query))).body);
}

void OpenSubtitlesRestClient::Formats() {
    ParseFormatsAnswer(Succeeded(Call("GET", "/infos/formats")).body);
}

std::vector<SubtitleResult> OpenSubtitlesRestClient::Search(std::string_view languageCode,
                                                            std::string_view movieHash) {
    return SearchFor(
        {{"languages", std::string(languageCode)}, {"moviehash", std::string(movieHash)}});
}

std::vector<SubtitleResult> OpenSubtitlesRestClient::SearchByName(std::string_view languageCode,
                                                                  const NameQuery& query,
                                                                  bool machineMadeAllowed) {
    // Both flags are sent either way, so the result does not hang on what the service does without
    // them.
    const std::string machineMade = machineMadeAllowed ? "include" : "exclude";
    std::map<std::string, std::string> items{{"ai_translated", machineMade},
                                             {"languages", std::string(languageCode)},
                                             {"machine_translated", machineMade},
                                             {"query", query.title}};
    // Has to come before SearchFor, which turns the map into the query text.
    AddKindItems(query, "movie", "episode", items);
    return SearchFor(items);
}

DownloadAnswer
OpenSubtitlesRestClient::RequestDownload(std::int64_t fileId,
                                         const std::optional<FrameRateChange>& convert) {
    QJsonObject body{{QStringLiteral("file_id"), qint64(fileId)}};
    // The service converts the times between the two rates, which it takes only together.
    if (convert) {
        body.insert(QStringLiteral("in_fps"), convert->from);
        body.insert(QStringLiteral("out_fps"), convert->to);
    }
    HttpResponse answer = Call("POST", "/download", JsonBody(body));
    // The same status also refuses a token that has expired; only an answer with the
    // quota's counts is about the quota.
    if (answer.status == 406) {
        // Without the counts the refusal goes on to Succeeded below, which reports it like any
        // other.
        if (std::optional<QuotaReport> quota = ParseQuota(answer.body))
            throw QuotaReachedError(answer.statusLine, std::move(*quota));
    }
    return ParseDownloadAnswer(Succeeded(std::move(answer)).body);
}

// Each round asks for a new link, because an expired one cannot be fetched again. Only a first 410
// leads to a second round; any other failure raises at once. The file request bypasses Call, and
// with it the pacing and the resending after 429.
FetchedFile OpenSubtitlesRestClient::FetchSubtitle(std::int64_t fileId,
                                                   const std::optional<FrameRateChange>& convert) {
    for (int attempt = 0;; ++attempt) {
        DownloadAnswer download = RequestDownload(fileId, convert);
        // The link leads to a file server, not to the API: it gets neither the key nor
        // the token.
        HttpResponse file =
            m_http.Send({"GET", download.link, {{"User-Agent", m_settings.userAgent}}, ""});
        if (file.status == 410 && attempt == 0)
            continue;
        if (file.status == 410)
            throw HttpProtocolError(
                file.statusLine, 410, {},
                LORVENT_PHRASE("RestClient", "The download link expired twice"));
        if (!file.Succeeded())
            throw HttpProtocolError(
                file.statusLine, file.status, {},
                LORVENT_PHRASE("RestClient", "The file server could not serve the subtitle"));
        return {std::move(file.body), std::move(download)};
    }
}

// Call is used without Succeeded, so a refusal by status raises nothing. Without a token no
// request is made.
void OpenSubtitlesRestClient::Logout() {
    if (m_token.empty())
        return;
    try {
        (void)Call("DELETE", "/logout");
    } catch (const std::exception&) {
        // Nothing is lost when a logout fails: the service ends the session itself when
        // its token expires.
    }
    // Cleared after the request, which needs it in its header, and also when that request failed.
    // The endpoint stays at the host the login chose.
    m_token.clear();
}

} // namespace lorvent::rest
