#pragma once

#include "Phrase.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lorvent {

// A module of the program, or a library it links, that could not be loaded. The message names
// the module and says why, in the loader's own words where the loader gave them.
class ModuleError : public std::runtime_error {
public:
    ModuleError(const std::string& file, const Phrase& reason, bool refused)
        : std::runtime_error(Telling(file, reason).English()), m_told(Telling(file, reason)),
          m_reason(reason), m_refused(refused) {}

    // The message, for a person to read.
    const Phrase& Told() const { return m_told; }
    // Why, without the module's name.
    const Phrase& Reason() const { return m_reason; }
    // Whether the system's loader refused the module's file: it, or a library it links,
    // cannot be loaded. Otherwise the file is missing or lacks the function looked for.
    bool Refused() const { return m_refused; }

private:
    static Phrase Telling(const std::string& file, const Phrase& reason) {
        return LORVENT_PHRASE("ModuleLoader", "The module %1 cannot be loaded: %2")
            .With(file, reason);
    }

    Phrase m_told;
    Phrase m_reason;
    bool m_refused;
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
