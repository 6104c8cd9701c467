#include "settings/AccountPasswords.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lorvent;
using lorvent::test::TempDir;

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

// Where no session bus can be found no keyring runs, and the keyring's module is not even
// looked for; where one can, the module is (here it is missing, so its absence is the error).
TEST(SystemKeyringTest, OnlyWhereASessionBusCanBeFoundIsTheKeyringLookedFor) {
    TempDir runtime;
    const int socketFile = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string bus = (runtime / "bus").native();
    bus.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    struct Case {
        const char* variable;
        QByteArray value;
        bool looked;
    };
    const char* const variables[] = {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR"};
    std::map<const char*, std::optional<QByteArray>> before;
    for (const char* variable : variables)
        if (qEnvironmentVariableIsSet(variable))
            before[variable] = qgetenv(variable);
    const QByteArray runtimeFolder = QByteArray::fromStdString(runtime.Path().native());
    const QByteArray noBus = QByteArray::fromStdString((runtime / "none").native());
    for (const Case& given : {Case{nullptr, {}, false}, Case{"XDG_RUNTIME_DIR", noBus, false},
                              Case{"XDG_RUNTIME_DIR", runtimeFolder, true},
                              Case{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", true},
                              Case{"DISPLAY", ":9", true}}) {
        for (const char* variable : variables)
            qunsetenv(variable);
        if (given.variable)
            qputenv(given.variable, given.value);
        SystemKeyring keyring(ModuleLoader({runtime.Path()}));
        try {
            keyring.ReadPassword("alice");
            ADD_FAILURE() << "a keyring answered";
        } catch (const KeyringError& error) {
            EXPECT_EQ(std::string(error.what()).find("lorvent-keyring.so") != std::string::npos,
                      given.looked)
                << (given.variable ? given.variable : "nothing") << ": " << error.what();
        }
    }
    close(socketFile);
    for (const char* variable : variables)
        if (const auto value = before[variable])
            qputenv(variable, *value);
        else
            qunsetenv(variable);
}
