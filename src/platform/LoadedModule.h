#pragma once

#include "ModuleLoader.h"

#include <memory>
#include <mutex>
#include <optional>

namespace lorvent {

// The object that one module makes with its exported function `Interface* ()`, the caller
// owning it: made at the first Get() and kept; when the module cannot be loaded, every Get()
// raises the same ModuleError.
template <typename Interface> class LoadedModule {
public:
    LoadedModule(ModuleLoader loader, const char* file, const char* maker)
        : m_loader(std::move(loader)), m_file(file), m_maker(maker) {}

    Interface& Get() {
        std::call_once(m_made, [this] {
            try {
                m_object.reset(m_loader.Find<Interface* (*)()>(m_file, m_maker)());
            } catch (const ModuleError& error) {
                m_failure = error;
            }
        });
        if (!m_object)
            throw *m_failure;
        return *m_object;
    }

private:
    ModuleLoader m_loader;
    const char* m_file;
    const char* m_maker;
    std::once_flag m_made;
    std::unique_ptr<Interface> m_object;
    std::optional<ModuleError> m_failure;
};

} // namespace lorvent
