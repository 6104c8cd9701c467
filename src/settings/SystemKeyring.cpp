#include "AccountPasswords.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lorvent {
namespace {

// The folders where the loader looks for a library on behalf of the program itself: its run
// path (with $ORIGIN made its folder), the library path and the system's folders. dlopen() by
// a bare name looks there only for a caller that is the program: under the sanitizers, whose
// runtime intercepts dlopen(), it would look in the runtime's own.
std::vector<std::string> ProgramSearchFolders() {
    std::vector<std::string> folders;
    void* program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size{};
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return folders;
    const std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(
        static_cast<Dl_serinfo*>(std::malloc(size.dls_size)), &std::free);
    if (info) {
        *info = size;
        if (dlinfo(program, RTLD_DI_SERINFO, info.get()) == 0) {
            for (unsigned int i = 0; i < info->dls_cnt; ++i)
                folders.emplace_back(info->dls_serpath[i].dls_name);
        }
    }
    dlclose(program);
    return folders;
}

void* LoadKeyringModule() {
    for (const std::string& folder : ProgramSearchFolders()) {
        const std::filesystem::path module = std::filesystem::path(folder) / KeyringModuleFile;
        std::error_code failed;
        if (!std::filesystem::is_regular_file(module, failed))
            continue;
        void* loaded = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!loaded)
            throw KeyringError(std::string("The keyring module cannot be loaded: ") + dlerror());
        return loaded;
    }
    throw KeyringError(std::string("The keyring module ") + KeyringModuleFile +
                       " is not installed where the program looks for it");
}

} // namespace

SystemKeyring::SystemKeyring() = default;
SystemKeyring::~SystemKeyring() = default;

Keyring& SystemKeyring::Loaded() {
    if (m_loaded)
        return *m_loaded;
    // Never closed: QtKeychain leaves objects of its own behind, and the module is small.
    void* module = LoadKeyringModule();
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
