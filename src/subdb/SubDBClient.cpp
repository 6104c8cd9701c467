/*
 * Sends one GET for a hash and a language and sorts the answer into a subtitle, nothing or an
 * exception. Only the statuses 404 and 400 become "nothing"; other failures reach the caller as
 * exceptions, and a body passes only after CanBeSubtitle.
 */
#include "SubDBClient.h"

#include "platform/AsciiText.h"
#include "platform/ByteOrderMarks.h"
#include "platform/HttpError.h"
#include "platform/WebPages.h"

namespace lorvent::subdb {

bool CanBeSubtitle(std::string_view body) {
    if (body.empty() || IsWebPage(body))
        return false;
    // The mark goes first: it is not white space, so the search below would stop at it and miss a
    // "<?xml" behind it.
    body = WithoutUtf8ByteOrderMark(body);
    const std::size_t text = body.find_first_not_of(" \t\r\n\f\v");
    // A body of white space alone has no start to judge and passes.
    return text == std::string_view::npos ||
           !StartsWithIgnoringAsciiCase(body.substr(text), "<?xml");
}

SubDBClient::SubDBClient(HttpClient http, std::string endpoint, std::string projectAddress)
    : m_http(http), m_endpoint(std::move(endpoint)), m_projectAddress(std::move(projectAddress)) {}

std::string SubDBClient::UserAgent() const {
    return std::string(fixed::SubDBUserAgentStart) + m_projectAddress + ")";
}

std::optional<std::string> SubDBClient::SubDBDownload(std::string_view movieHash,
                                                      std::string_view language) const {
    const std::string url = m_endpoint + "/?action=download&hash=" + std::string(movieHash) +
                            "&language=" + std::string(language);
    std::string body;
    try {
        body = m_http.GetText(url, UserAgent());
    } catch (const HttpProtocolError& error) {
        // The two statuses with which SubDB says that it has no subtitle.
        if (error.Status() == 404 || error.Status() == 400)
            return std::nullopt;
        throw;
    }
    // Tested apart from CanBeSubtitle, which refuses an empty body too, so that it gets its own
    // error.
    if (body.empty())
        throw EmptyAnswerError();
    if (!CanBeSubtitle(body))
        throw HttpError("The answer was a web page, not a subtitle.");
    return body;
}

} // namespace lorvent::subdb
