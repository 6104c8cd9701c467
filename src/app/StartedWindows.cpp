#include "StartedWindows.h"

#include <QPushButton>

namespace lorvent {

StartedWindows::StartedWindows(Prompts& prompts, const QString& languagesIni)
    : FMain(prompts), FLanguages(languagesIni, prompts, FMain.GLanguage(), &FMain) {
    FMain.SetLanguageDialog(&FLanguages);
}

} // namespace lorvent
