#include "StartedWindows.h"

#include <QInputDialog>
#include <QPushButton>

namespace lorvent {
namespace {

PasswordQuestion PasswordDialog(QWidget& parent) {
    return [&parent](const QString& username) -> std::optional<QString> {
        bool given = false;
        const QString password = QInputDialog::getText(
            &parent, "Lorvent", "The OpenSubtitles password of " + username + ":",
            QLineEdit::Password, QString(), &given);
        return given && !password.isEmpty() ? std::optional(password) : std::nullopt;
    };
}

} // namespace

StartedWindows::StartedWindows(Prompts& prompts, DownloadServices services,
                               const LanguagesIniPaths& languagesIni, ServicesSetup servicesSetup)
    : m_passwords(servicesSetup.keyring ? *servicesSetup.keyring : m_systemKeyring,
                  servicesSetup.askPassword ? std::move(servicesSetup.askPassword)
                                            : PasswordDialog(FMain)),
      FMain(prompts, services), FLanguages(languagesIni, prompts, &FMain),
      FServices(servicesSetup.iniPath, prompts, m_passwords, services.restHttp, services.rest,
                &FMain) {
    FMain.SetLanguageDialog(&FLanguages);
    FMain.SetServicesDialog(&FServices);
}

} // namespace lorvent
