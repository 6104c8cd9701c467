#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // ctest runs test binaries at build time too (test discovery); neither then nor in CI
    // is there a display, and Qt wants a private runtime folder.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir runtimeDir(QDir::tempPath() + "/lorvent-xdg-XXXXXX");
    setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()).constData(), 1);
    // The windows' runs keep their history here, not in the user's own.
    QTemporaryDir stateDir(QDir::tempPath() + "/lorvent-state-XXXXXX");
    setenv("XDG_STATE_HOME", QFile::encodeName(stateDir.path()).constData(), 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
