#pragma once

#include "app/Vozudo.h"

#include <QEventLoop>
#include <QToolButton>

namespace lorvent::bench {

// Clicks "Download Subtitles" in `window` and runs the window's event loop, as the program
// does, until the window has heard the run's end.
inline void DownloadToTheEnd(TFMain& window) {
    QEventLoop loop;
    QObject::connect(&window, &TFMain::RunFinished, &loop, &QEventLoop::quit);
    window.findChild<QToolButton*>("GDownload")->click();
    loop.exec();
}

} // namespace lorvent::bench
