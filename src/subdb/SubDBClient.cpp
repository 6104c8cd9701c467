#include "SubDBClient.h"

#include "SubDBHash.h"
#include "platform/AtomicFile.h"
#include "platform/FailureCause.h"
#include "platform/FileNames.h"

namespace lorvent {

SubDBClient::SubDBClient(HttpClient http, std::string endpoint, std::string projectAddress)
    : m_http(http), m_endpoint(std::move(endpoint)), m_projectAddress(std::move(projectAddress)) {}

std::string SubDBClient::UserAgent() const {
    return std::string(settings::SubDBUserAgentStart) + m_projectAddress + ")";
}

SubDBAnswer SubDBClient::SubDBDownload(const std::filesystem::path& moviePath,
                                       std::string_view language) const {
    try {
        const std::string url = m_endpoint + "/?action=download&hash=" + SubDBHash(moviePath) +
                                "&language=" + std::string(language);
        return {SubDBOutcome::Hit, m_http.GetText(url, UserAgent()), {}};
    } catch (const HttpProtocolError& error) {
        // The two statuses with which SubDB says that it has no subtitle.
        if (error.Status() == 404 || error.Status() == 400)
            return {SubDBOutcome::NotFound, {}, {}};
        return {SubDBOutcome::Failed, {}, PlainCause(error)};
    } catch (const HttpError& error) {
        return {SubDBOutcome::Failed, {}, PlainCause(error)};
    } catch (const std::exception& error) {
        return {SubDBOutcome::Failed, {}, error.what()};
    }
}

std::filesystem::path SubDBSubtitlePath(const std::filesystem::path& moviePath) {
    return WithExtension(moviePath, ".sub");
}

void SaveSubDBSubtitle(const std::filesystem::path& moviePath, std::string_view answerText) {
    WriteFileAtomically(SubDBSubtitlePath(moviePath), answerText);
}

} // namespace lorvent
