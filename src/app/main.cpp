#include "CommandLine.h"
#include "QtPrompts.h"
#include "StartedWindows.h"
#include "platform/HandlerGuard.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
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
