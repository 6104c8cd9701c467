#include "ApplicationIcon.h"
#include "CommandLine.h"
#include "QtPrompts.h"
#include "StartedWindows.h"
#include "platform/ServiceSettings.h"
#include "translations/Translators.h"
#include "uisupport/HandlerGuard.h"
#include "uisupport/SettingText.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    lorvent::InstallTranslators(application);
    // The desktop finds the entry and the icon that were installed under this name.
    QApplication::setDesktopFileName(lorvent::SettingText(lorvent::fixed::ApplicationId));
    QApplication::setWindowIcon(lorvent::ApplicationIcon());
    // Read after Qt has taken out the options that are its own.
    const QByteArrayList paths = lorvent::CommandLinePaths(argc, argv);
    lorvent::QtPrompts prompts;
    lorvent::RunGuarded(prompts, [&] {
        lorvent::StartedWindows windows(prompts);
        prompts.SetParent(&windows.FMain);
        windows.FMain.show();
        windows.FMain.OpenPaths(paths);
        application.exec();
    });
    return 0;
}
