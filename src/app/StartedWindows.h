#pragma once

#include "Vozudo.h"
#include "settings/Languages.h"

namespace lorvent {

// The two windows of the program, made and wired in the order of start-up: the main window
// first, then the hidden language dialog, which reads languages.ini and writes the language
// button's caption.
class StartedWindows {
public:
    explicit StartedWindows(Prompts& prompts, DownloadServices services = {},
                            const LanguagesIniPaths& languagesIni = ProgramLanguagesIni());

    TFMain FMain;
    TFLanguages FLanguages;
};

} // namespace lorvent
