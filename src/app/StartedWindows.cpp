#include "StartedWindows.h"

#include <QPushButton>

namespace lorvent {

StartedWindows::StartedWindows(Prompts& prompts, DownloadServices services,
                               const LanguagesIniPaths& languagesIni)
    : FMain(prompts, std::move(services)),
      FLanguages(languagesIni, prompts, FMain.GLanguage(), &FMain) {
    FMain.SetLanguageDialog(&FLanguages);
}

} // namespace lorvent
