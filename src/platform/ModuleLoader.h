#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lorvent {

// A module of the program, or a library it links, that could not be loaded. The message names
// the module and says why, in the loader's own words where the loader gave them.
class ModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds the program's modules: shared libraries of its own that link what they need the
// ordinary way (libcurl, FFmpeg, QtKeychain) and are loaded when first needed, so that the
// program maps none of that at start. Each exports one function that makes its object. A
// module once loaded is never unloaded: what it made may live as long as the process.
class ModuleLoader {
public:
    // Looks where the loader looks for the program's own libraries.
    ModuleLoader() = default;
    // Looks in `folders` alone, in their order.
    explicit ModuleLoader(std::vector<std::filesystem::path> folders);

    // The function `name` that the module file `file` exports, the module loaded first when it
    // is not yet. Raises ModuleError.
    template <typename Function> Function Find(const char* file, const char* name) const {
        return reinterpret_cast<Function>(FindSymbol(file, name));
    }

private:
    void* FindSymbol(const char* file, const char* name) const;

    std::optional<std::vector<std::filesystem::path>> m_folders;
};

} // namespace lorvent
