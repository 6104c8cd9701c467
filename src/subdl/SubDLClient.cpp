/*
 * Sends SubDL's two kinds of request and turns each answer into a result or an exception. Both
 * pass through Succeeded, so a body is parsed or handed out only after a success status. The paths
 * in a search answer are what Download later takes and joins to a second endpoint; the API key
 * goes into the search query alone.
 */
#include "SubDLClient.h"

#include "languages/ServiceLanguageCodes.h"

#include <QByteArray>
#include <QString>
#include <map>

namespace lorvent::subdl {
namespace {

// Results a search asks for at most: the most the service gives.
constexpr int SubtitlesPerPage = 30;

// Hands the answer back unchanged on success and throws for any other status, so callers may use
// the body without looking at the status themselves.
HttpResponse Succeeded(HttpResponse answer) {
    if (answer.Succeeded())
        return answer;
    // A 401 or 403 is blamed on the API key; a 429 gets its own phrase instead, and a status such
    // as 500 carries neither, only the service's message.
    const bool keyRefused = answer.status == 401 || answer.status == 403;
    throw HttpProtocolError(answer.statusLine, answer.status, ErrorMessage(answer.body),
                            answer.status == 429
                                ? LORVENT_PHRASE("SubDLClient", "SubDL refused too many requests")
                                : Phrase(),
                            keyRefused ? RequestCredentials::ApiKey : RequestCredentials::None);
}

} // namespace

std::string SubDLLanguageCode(std::string_view code) {
    // A code without a hyphen is kept whole, as find then gives npos; one such as "pt-br" is cut
    // to "pt" and leaves as "PT".
    const std::string service = languages::WebServiceCode(code, fixed::SubDLLabel);
    return QString::fromStdString(service.substr(0, service.find('-'))).toUpper().toStdString();
}

SubDLClient::SubDLClient(HttpClient http, SubDLClientSettings settings)
    : m_http(std::move(http)), m_settings(std::move(settings)) {}

SubDLSearchAnswer SubDLClient::Search(std::string_view languageCode, const NameQuery& query) {
    std::map<std::string, std::string> items{{"api_key", m_settings.apiKey},
                                             {"film_name", query.title},
                                             {"languages", std::string(languageCode)},
                                             {"releases", "1"},
                                             {"subs_per_page", std::to_string(SubtitlesPerPage)}};
    AddKindItems(query, "movie", "tv", items);
    const HttpResponse answer = Succeeded(m_http.Send(
        {"GET",
         m_settings.endpoint + "/subtitles?" + QueryText(items),
         {{"User-Agent", std::string(fixed::ProgramUserAgent)}, {"Accept", "application/json"}},
         ""}));
    // A success status may still come with a body that refuses the search; parsing it is what
    // raises SubDLAnswerError then.
    return ParseSearchAnswer(answer.body);
}

// "/a.zip" is appended to the download endpoint as it stands, while "a.zip", "//host/a.zip" and an
// empty string raise before any request is sent.
std::string SubDLClient::Download(std::string_view url) {
    // The answer names a path on the download host; anything else is not followed.
    if (!url.starts_with('/') || url.starts_with("//"))
        throw SubDLAnswerError("The search answer of SubDL names no path of its download host");
    return Succeeded(m_http.Send({"GET",
                                  m_settings.downloadEndpoint + std::string(url),
                                  {{"User-Agent", std::string(fixed::ProgramUserAgent)}},
                                  ""}))
        .body;
}

} // namespace lorvent::subdl
