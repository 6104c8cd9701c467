#include "settings/AccountPasswords.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace lorvent;

// Runs against a real Secret Service only where one was started for it (see
// with-secret-service.sh); everywhere else the keyring is a fake in the other tests.
TEST(SystemKeyringTest, APasswordWrittenIsReadBackFromTheSecretService) {
    if (qEnvironmentVariableIsEmpty("LORVENT_SECRET_SERVICE"))
        GTEST_SKIP() << "no Secret Service was started for this test";
    SystemKeyring keyring;
    const QString account = "lorvent-test-" + QString::number(QCoreApplication::applicationPid());
    keyring.WritePassword(account, "pa ss \xC3\xA9");
    EXPECT_EQ(keyring.ReadPassword(account), QString("pa ss \xC3\xA9"));
    EXPECT_EQ(keyring.ReadPassword(account + "-never-stored"), std::nullopt);
}
