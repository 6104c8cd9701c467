#include "StartedWindows.h"

#include <QPushButton>

namespace lorvent {

StartedWindows::StartedWindows(Prompts& prompts, DownloadServices services,
                               const QString& languagesIni)
    : FMain(prompts, std::move(services)),
      FLanguages(languagesIni, prompts, FMain.GLanguage(), &FMain) {
    FMain.SetLanguageDialog(&FLanguages);
}

} // namespace lorvent
