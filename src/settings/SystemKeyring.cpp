#include "AccountPasswords.h"
#include "platform/LoadedModule.h"

namespace lorvent {

// Never unloaded: QtKeychain leaves objects of its own behind, and the module is small.
SystemKeyring::SystemKeyring(ModuleLoader modules)
    : m_module(std::make_unique<LoadedModule<Keyring>>(std::move(modules), KeyringModuleFile,
                                                       SystemKeyringMaker)) {}

SystemKeyring::~SystemKeyring() = default;

Keyring& SystemKeyring::Loaded() {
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
