#include "StartedWindows.h"

namespace lorvent {

StartedWindows::StartedWindows(Prompts& prompts, DownloadServices services,
                               const LanguagesIniPaths& languagesIni)
    : FMain(prompts, std::move(services)), FLanguages(languagesIni, prompts, &FMain) {
    FMain.SetLanguageDialog(&FLanguages);
}

} // namespace lorvent
