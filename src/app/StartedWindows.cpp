#include "StartedWindows.h"

namespace lorvent {
namespace {

// The services, with the passwords the sources ask for kept where the dialog keeps them.
DownloadServices WithPasswords(DownloadServices services, AccountPasswords& passwords) {
    services.passwords = &passwords;
    return services;
}

} // namespace

StartedWindows::StartedWindows(Prompts& prompts, DownloadServices services,
                               const LanguagesIniPaths& languagesIni, ServicesSetup servicesSetup)
    : m_passwordQuestion(prompts),
      m_passwords(servicesSetup.keyring ? *servicesSetup.keyring : m_systemKeyring,
                  m_passwordQuestion),
      FMain(prompts, WithPasswords(services, m_passwords)),
      FLanguages(languagesIni, prompts, &FMain),
      FServices(servicesSetup.iniPath, prompts, m_passwords, services.restHttp, services.rest,
                services.subdl, &FMain) {
    FMain.SetLanguageDialog(&FLanguages);
    FMain.SetServicesDialog(&FServices);
    QObject::connect(&FServices, &TFServices::DownloadsLeftLearnt, &FMain,
                     &TFMain::ShowDownloadsLeft);
}

} // namespace lorvent
