#include "ModuleLoader.h"

#include <cstdlib>
#include <dlfcn.h>
#include <memory>

namespace lorvent {
namespace {

// The folders where the loader looks for a library on behalf of the program itself: its run
// path (with $ORIGIN made its folder), the library path and the system's folders. dlopen() by
// a bare name looks there only for a caller that is the program: under the sanitizers, whose
// runtime intercepts dlopen(), it would look in the runtime's own.
std::vector<std::filesystem::path> ProgramSearchFolders() {
    std::vector<std::filesystem::path> folders;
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

} // namespace

ModuleLoader::ModuleLoader(std::vector<std::filesystem::path> folders)
    : m_folders(std::move(folders)) {}

void* ModuleLoader::FindSymbol(const char* file, const char* name) const {
    const std::vector<std::filesystem::path> folders =
        m_folders ? *m_folders : ProgramSearchFolders();
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path module = folder / file;
        std::error_code failed;
        if (!std::filesystem::is_regular_file(module, failed))
            continue;
        void* loaded = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!loaded)
            throw ModuleError(file, dlerror(), true);
        void* symbol = dlsym(loaded, name);
        if (!symbol)
            throw ModuleError(file, dlerror(), false);
        return symbol;
    }
    std::string searched;
    for (const std::filesystem::path& folder : folders)
        searched += (searched.empty() ? "" : ", ") + folder.string();
    throw ModuleError(file,
                      LORVENT_PHRASE("ModuleLoader", "it is in none of the folders where the "
                                                     "program looks for it (%1)")
                          .With(searched),
                      false);
}

} // namespace lorvent
