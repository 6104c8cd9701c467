#include "AccountPasswords.h"
#include "platform/LoadedModule.h"

#include <QtGlobal>
#include <filesystem>

namespace lorvent {
namespace {

// Whether libdbus would find a session bus: the address it is given, the user's bus of a login
// session, or one it may start for an X display. The keyrings QtKeychain speaks to (the Secret
// Service, KWallet) live on that bus, so without one (cron, a system service, ssh without a login
// session) no keyring runs, and loading QtKeychain would only start Qt D-Bus's thread to find
// that out.
bool SessionBusCanBeFound() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    std::error_code unknown;
    return !runtime.isEmpty() && std::filesystem::is_socket(
                                     std::filesystem::path(runtime.toStdString()) / "bus", unknown);
}

} // namespace

// Never unloaded: QtKeychain leaves objects of its own behind, and the module is small.
SystemKeyring::SystemKeyring(ModuleLoader modules)
    : m_module(std::make_unique<LoadedModule<Keyring>>(std::move(modules), KeyringModuleFile,
                                                       SystemKeyringMaker)) {}

SystemKeyring::~SystemKeyring() = default;

Keyring& SystemKeyring::Loaded() {
    if (!SessionBusCanBeFound())
        throw KeyringError("No keyring runs here: there is no D-Bus session bus.");
    try {
        return m_module->Get();
    } catch (const ModuleError& error) {
        throw KeyringError(error.what());
    }
}

std::optional<QString> SystemKeyring::ReadPassword(const QString& account) {
    return Loaded().ReadPassword(account);
}

void SystemKeyring::WritePassword(const QString& account, const QString& password) {
    Loaded().WritePassword(account, password);
}

void SystemKeyring::DeletePassword(const QString& account) {
    Loaded().DeletePassword(account);
}

} // namespace lorvent
