#include "SubDBClient.h"

#include "SubDBHash.h"
#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "platform/HttpError.h"

namespace lorvent {

bool IsSubDBNotFound(std::string_view answerText) {
    return answerText == "HTTP/1.1 404 Not Found" || answerText == "HTTP/1.1 400 Bad Request";
}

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
        return {SubDBOutcome::Hit, m_http.GetText(url, UserAgent())};
    } catch (const std::exception& error) {
        const std::string message = error.what();
        return {IsSubDBNotFound(message) ? SubDBOutcome::NotFound : SubDBOutcome::Failed, message};
    }
}

std::filesystem::path SubDBSubtitlePath(const std::filesystem::path& moviePath) {
    return WithExtension(moviePath, ".sub");
}

void SaveSubDBSubtitle(const std::filesystem::path& moviePath, std::string_view answerText) {
    WriteFileAtomically(SubDBSubtitlePath(moviePath), answerText);
}

} // namespace lorvent
