#include "OpenSubtitlesSession.h"

#include "RunWindow.h"
#include "opensubtitles/SearchAndDownload.h"
#include "opensubtitles/SearchResponse.h"
#include "platform/Prompts.h"
#include "platform/ServiceSettings.h"
#include "platform/SettingText.h"

#include <QFile>

namespace lorvent {
OpenSubtitlesSession::OpenSubtitlesSession(const OpenSubtitlesApi& api, RunWindow& window)
    : m_api(api), m_window(window) {}

bool OpenSubtitlesSession::Start() {
    // An anonymous login: no user name, no password, the interface language fixed.
    const std::string answer = m_api.LogIn("", "", settings::OpenSubtitlesLogInLanguage,
                                           settings::OpenSubtitlesApplicationId);
    XmlAnswerDocument document(answer);
    // The service lists the token first and the status second.
    const TXMLstructType members =
        GetmethodResponse(document).GetParams().GetParam().GetValue().GetStruct();
    m_token = members.GetMember(0).GetValue().GetString();
    if (members.GetMember(1).GetValue().GetString() != "200 OK") {
        m_window.WindowPrompts().PlainMessage("Cannot login to " +
                                                  SettingText(settings::OpenSubtitlesLabel) + "!",
                                              MessageIcon::None);
        return false;
    }
    return true;
}

int OpenSubtitlesSession::Attempt(const QString& moviePath, const QString& language) {
    const SearchAndDownloadResult result = SearchAndDownload(
        m_api, m_token, std::filesystem::path(QFile::encodeName(moviePath).toStdString()),
        language.toStdString(), m_window.AllSubtitles(), [this] { m_window.Repaint(); },
        [this](const std::string& message) {
            m_window.WindowPrompts().PlainMessage(QString::fromStdString(message),
                                                  MessageIcon::None);
        });
    return result.resultCount;
}

void OpenSubtitlesSession::End() {
    (void)m_api.LogOut(m_token);
}

} // namespace lorvent
