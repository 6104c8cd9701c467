#include "AccountPasswords.h"

#include <dlfcn.h>

namespace lorvent {

SystemKeyring::SystemKeyring() = default;
SystemKeyring::~SystemKeyring() = default;

Keyring& SystemKeyring::Loaded() {
    if (m_loaded)
        return *m_loaded;
    // Never closed: QtKeychain leaves objects of its own behind, and the module is small.
    void* module = dlopen(KeyringModuleFile, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw KeyringError(std::string("The keyring module cannot be loaded: ") + dlerror());
    auto* make = reinterpret_cast<Keyring* (*)()>(dlsym(module, SystemKeyringMaker));
    if (!make)
        throw KeyringError(std::string("The keyring module is not Lorvent's: ") + dlerror());
    m_loaded.reset(make());
    return *m_loaded;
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
