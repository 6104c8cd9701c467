/*
 * Wires the main window to its settings: it reads the saved languages and service choices at once,
 * and hands the window functions that build the two dialogs later. One password store serves both
 * the runs and the Services dialog.
 */
#include "StartedWindows.h"

#include "settings/LanguagesFile.h"

namespace lorvent {
namespace {

// The environment, with the passwords the sources ask for kept where the dialog keeps them.
SourceEnvironment WithPasswords(SourceEnvironment environment, AccountPasswords& passwords) {
    environment.passwords = &passwords;
    return environment;
}

} // namespace

// FMain keeps an environment that points to m_passwords, so m_passwords is declared before it:
// made first, destroyed last.
StartedWindows::StartedWindows(Prompts& prompts, SourceEnvironment environment,
                               const LanguagesIniPaths& languagesIni, ServicesSetup servicesSetup,
                               const SourceCatalogue& catalogue, HistorySetup history)
    : m_passwordQuestion(prompts),
      m_passwords(servicesSetup.keyring ? *servicesSetup.keyring : m_systemKeyring,
                  m_passwordQuestion),
      FMain(prompts, catalogue, WithPasswords(environment, m_passwords), std::move(history)) {
    FMain.SetLanguageDialog(LanguagesFile(languagesIni).Read(),
                            [languagesIni, &prompts](const LanguagePair& codes, QWidget* parent) {
                                return std::make_unique<TFLanguages>(codes, languagesIni, prompts,
                                                                     parent);
                            });
    // The maker runs long after this constructor, so it copies the path and the environment.
    // Prompts, passwords and catalogue are held by reference and must outlive the window's use of
    // the maker.
    FMain.SetServicesDialog(
        ReadServiceChoices(servicesSetup.iniPath, catalogue),
        [iniPath = servicesSetup.iniPath, environment, &prompts, &passwords = m_passwords,
         &catalogue](const ServiceChoices& saved, QWidget* parent) {
            return std::make_unique<TFServices>(saved, iniPath, prompts, passwords, catalogue,
                                                environment, parent);
        });
}

} // namespace lorvent
