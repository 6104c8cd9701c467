#pragma once

#include "Vozudo.h"
#include "run/AllSources.h"
#include "settings/AccountPasswords.h"
#include "settings/ServiceChoicesFile.h"
#include "settings/dialogs/Languages.h"
#include "settings/dialogs/Services.h"
#include "uisupport/PromptedPassword.h"

namespace lorvent {

// Where the Services dialog keeps its choices and the password.
struct ServicesSetup {
    QString iniPath = DefaultServicesIniPath();
    // The system's keyring when null.
    Keyring* keyring = nullptr;
};

// The windows of the program. At start-up only the main window is made; languages.ini and
// services.ini are read then (the language button shows the codes, a run uses the choices),
// and the language dialog and the Services dialog, with everything they touch (the
// keyring among it), are made when they are first needed. Runs and checks ask the sources of
// `catalogue` through `environment`, with the passwords the Services dialog keeps; runs keep
// what they remember in `history`.
class StartedWindows {
public:
    explicit StartedWindows(Prompts& prompts, SourceEnvironment environment = {},
                            const LanguagesIniPaths& languagesIni = ProgramLanguagesIni(),
                            ServicesSetup servicesSetup = {},
                            const SourceCatalogue& catalogue = AllSources(),
                            HistorySetup history = UsualHistory());

private:
    SystemKeyring m_systemKeyring;
    PromptedPassword m_passwordQuestion;
    AccountPasswords m_passwords;

public:
    TFMain FMain;
    // The dialogs, made on the first call as the window makes them.
    TFLanguages& FLanguages() { return FMain.LanguageDialog(); }
    TFServices& FServices() { return FMain.ServicesDialog(); }
};

} // namespace lorvent
