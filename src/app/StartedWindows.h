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

// The windows of the program, made and wired in the order of start-up: the main window
// first, then the hidden language dialog, which reads languages.ini (the language button
// then shows its codes), and the hidden Services dialog. Runs and checks ask the sources of
// `catalogue` through `environment`, with the passwords the Services dialog keeps.
class StartedWindows {
public:
    explicit StartedWindows(Prompts& prompts, SourceEnvironment environment = {},
                            const LanguagesIniPaths& languagesIni = ProgramLanguagesIni(),
                            ServicesSetup servicesSetup = {},
                            const SourceCatalogue& catalogue = AllSources());

private:
    SystemKeyring m_systemKeyring;
    PromptedPassword m_passwordQuestion;
    AccountPasswords m_passwords;

public:
    TFMain FMain;
    TFLanguages FLanguages;
    TFServices FServices;
};

} // namespace lorvent
