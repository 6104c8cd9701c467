#include "SubDBClient.h"

#include "platform/AsciiText.h"
#include "platform/FailureCause.h"

namespace lorvent::subdb {

bool CanBeSubtitle(std::string_view body) {
    if (body.empty())
        return false;
    if (body.starts_with("\xEF\xBB\xBF"))
        body.remove_prefix(3);
    const std::size_t text = body.find_first_not_of(" \t\r\n\f\v");
    if (text == std::string_view::npos)
        return true;
    body.remove_prefix(text);
    return !StartsWithIgnoringAsciiCase(body, "<!doctype html") &&
           !StartsWithIgnoringAsciiCase(body, "<html") &&
           !StartsWithIgnoringAsciiCase(body, "<?xml");
}

SubDBClient::SubDBClient(HttpClient http, std::string endpoint, std::string projectAddress)
    : m_http(http), m_endpoint(std::move(endpoint)), m_projectAddress(std::move(projectAddress)) {}

std::string SubDBClient::UserAgent() const {
    return std::string(fixed::SubDBUserAgentStart) + m_projectAddress + ")";
}

SubDBAnswer SubDBClient::SubDBDownload(std::string_view movieHash,
                                       std::string_view language) const {
    try {
        const std::string url = m_endpoint + "/?action=download&hash=" + std::string(movieHash) +
                                "&language=" + std::string(language);
        std::string body = m_http.GetText(url, UserAgent());
        if (body.empty())
            return {SubDBOutcome::Failed, {}, "The server's answer was empty."};
        if (!CanBeSubtitle(body))
            return {SubDBOutcome::Failed, {}, "The answer was a web page, not a subtitle."};
        return {SubDBOutcome::Hit, std::move(body), {}};
    } catch (const HttpProtocolError& error) {
        // The two statuses with which SubDB says that it has no subtitle.
        if (error.Status() == 404 || error.Status() == 400)
            return {SubDBOutcome::NotFound, {}, {}};
        return {SubDBOutcome::Failed, {}, PlainCause(error)};
    } catch (const HttpError& error) {
        return {NeverReachedTheServer(error) ? SubDBOutcome::Unreachable : SubDBOutcome::Failed,
                {},
                PlainCause(error)};
    } catch (const std::exception& error) {
        return {SubDBOutcome::Failed, {}, error.what()};
    }
}

} // namespace lorvent::subdb
