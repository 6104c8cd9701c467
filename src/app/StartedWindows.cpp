#include "StartedWindows.h"

namespace lorvent {
namespace {

// The environment, with the passwords the sources ask for kept where the dialog keeps them.
SourceEnvironment WithPasswords(SourceEnvironment environment, AccountPasswords& passwords) {
    environment.passwords = &passwords;
    return environment;
}

} // namespace

StartedWindows::StartedWindows(Prompts& prompts, SourceEnvironment environment,
                               const LanguagesIniPaths& languagesIni, ServicesSetup servicesSetup,
                               const SourceCatalogue& catalogue)
    : m_passwordQuestion(prompts),
      m_passwords(servicesSetup.keyring ? *servicesSetup.keyring : m_systemKeyring,
                  m_passwordQuestion),
      FMain(prompts, catalogue, WithPasswords(environment, m_passwords)),
      FLanguages(languagesIni, prompts, &FMain),
      FServices(servicesSetup.iniPath, prompts, m_passwords, catalogue, environment, &FMain) {
    FMain.SetLanguageDialog(&FLanguages);
    FMain.SetServicesDialog(&FServices);
    QObject::connect(&FServices, &TFServices::DownloadsLeftLearnt, &FMain,
                     &TFMain::ShowDownloadsLeft);
}

} // namespace lorvent
