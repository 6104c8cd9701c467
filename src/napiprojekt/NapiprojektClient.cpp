/*
 * Sends one form POST to the endpoint given at construction and hands the body of the reply to
 * ParseSubtitleAnswer. The reply is checked in order: its status, then whether it has a body, then
 * its contents.
 */
#include "NapiprojektClient.h"

#include "NapiprojektAnswer.h"
#include "platform/HttpError.h"
#include "platform/ProjectIdentity.h"
#include "sources/NameSearch.h"

#include <map>

namespace lorvent::napiprojekt {

NapiprojektClient::NapiprojektClient(HttpClient http, std::string endpoint)
    : m_http(std::move(http)), m_endpoint(std::move(endpoint)) {}

std::optional<std::string> NapiprojektClient::PolishSubtitle(std::string_view movieHash) {
    // Mode 1 asks for the subtitle alone, and a "txt" of 1 for its text rather than an
    // archive; the client names itself.
    const std::map<std::string, std::string> form{
        {"mode", "1"},
        {"client", "Lorvent"},
        {"client_ver", std::string(fixed::ProgramVersion)},
        {"downloaded_subtitles_id", std::string(movieHash)},
        {"downloaded_subtitles_lang", "PL"},
        {"downloaded_subtitles_txt", "1"}};
    const HttpResponse answer =
        m_http.Send({"POST",
                     m_endpoint,
                     {{"User-Agent", std::string(fixed::ProgramUserAgent)},
                      {"Content-Type", "application/x-www-form-urlencoded"}},
                     QueryText(form)});
    // Checked ahead of the parsing, so that a refusal's page is not reported as broken XML. The
    // error carries at most 200 bytes of the body, and only status 429 gets a phrase of its own.
    if (!answer.Succeeded())
        throw HttpProtocolError(
            answer.statusLine, answer.status, answer.body.substr(0, 200),
            answer.status == 429
                ? LORVENT_PHRASE("NapiprojektClient", "Napiprojekt refused too many requests")
                : Phrase());
    // No body at all is a failure, unlike a readable result without a subtitle, which returns an
    // empty optional.
    if (answer.body.empty())
        throw EmptyAnswerError();
    return ParseSubtitleAnswer(answer.body);
}

} // namespace lorvent::napiprojekt
