/*
 * Holds one anonymous login to OpenSubtitles. Start() logs in and keeps the token, Attempt() hands
 * it to each search and download, and End() logs out with it, so Start() has to come first.
 * Messages and repaints go through the window.
 */
#include "OpenSubtitlesSession.h"

#include "RunWindow.h"
#include "opensubtitles/AnswerReaders.h"
#include "opensubtitles/SearchAndDownload.h"
#include "platform/FailureCause.h"
#include "platform/ServiceSettings.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

namespace lorvent {
OpenSubtitlesSession::OpenSubtitlesSession(const OpenSubtitlesApi& api, RunWindow& window)
    : m_api(api), m_window(window) {}

bool OpenSubtitlesSession::Start() {
    const std::string failed = LogInFailedHeadline().toStdString();
    // An anonymous login: no user name, no password, the interface language fixed.
    const XmlRpcAnswer answer = m_api.LogIn("", "", settings::OpenSubtitlesLogInLanguage,
                                            settings::OpenSubtitlesApplicationId);
    // A failed request and an unreadable answer both throw ServiceFailure under the same headline,
    // unlike a refused login, which returns false.
    if (answer.failure)
        throw ServiceFailure(failed, *answer.failure);
    LogInReply reply;
    try {
        reply = ReadLogInAnswer(answer.text);
    } catch (const XmlAnswerError& error) {
        throw ServiceFailure(failed, BrokenAnswerCause(error));
    }
    m_token = reply.token;
    // The status must match this text exactly; with any other, the user sees the headline alone.
    if (reply.status != "200 OK") {
        m_window.WindowPrompts().PlainMessage(QString::fromStdString(failed), MessageIcon::None);
        return false;
    }
    return true;
}

AttemptResult OpenSubtitlesSession::Attempt(const std::filesystem::path& moviePath,
                                            const OpenSubtitlesMovieHash& hash,
                                            const QString& language) {
    const SearchAndDownloadResult result = SearchAndDownload(
        m_api, m_token, moviePath, hash, language.toStdString(), m_window.AllSubtitles(),
        [this] { m_window.Repaint(); },
        [this](const std::string& message) {
            m_window.WindowPrompts().PlainMessage(QString::fromStdString(message),
                                                  MessageIcon::None);
        });
    // An empty cause stands for an attempt without a failure.
    return {result.resultCount, QString::fromStdString(result.failureCause.value_or(""))};
}

// The answer is dropped, so a logout that returns a failure does not reach the caller.
void OpenSubtitlesSession::End() {
    (void)m_api.LogOut(m_token);
}

} // namespace lorvent
