#include <QCoreApplication>
#include <gtest/gtest.h>

// The main of tests that wait in Qt's event loop without a window (the keyring's jobs): a
// QCoreApplication, so that they run where no display and no GUI library is.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
