// Starts like the program does and quits as soon as the first window has been shown and
// painted. Built twice: with LORVENT_MINIMAL_WINDOW, an empty Qt Widgets window of the same
// size, as the yardstick for the program's own start-up cost.
#include <QApplication>
#include <QTimer>

#ifdef LORVENT_MINIMAL_WINDOW
#include <QWidget>
#else
#include "app/QtPrompts.h"
#include "app/StartedWindows.h"
#include "translations/Translators.h"
#endif

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
#ifdef LORVENT_MINIMAL_WINDOW
    QWidget window;
    window.resize(607, 346);
    window.show();
#else
    lorvent::InstallTranslators(application);
    lorvent::QtPrompts prompts;
    lorvent::StartedWindows windows(prompts);
    prompts.SetParent(&windows.FMain);
    windows.FMain.show();
#endif
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
