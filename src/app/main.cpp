#include "QtPrompts.h"
#include "StartedWindows.h"
#include "uisupport/HandlerGuard.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    lorvent::QtPrompts prompts;
    lorvent::RunGuarded(prompts, [&] {
        lorvent::StartedWindows windows(prompts);
        prompts.SetParent(&windows.FMain);
        windows.FMain.show();
        application.exec();
    });
    return 0;
}
