#include "CommandLineProgram.h"
#include "run/AllSources.h"
#include "translations/Translators.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    lorvent::InstallTranslators(application);
    // The window's settings: the per-user folder goes by the application's name.
    QCoreApplication::setApplicationName(QStringLiteral("lorvent"));
    return lorvent::cli::RunCommandLineProgram(argc, argv, lorvent::AllSources());
}
