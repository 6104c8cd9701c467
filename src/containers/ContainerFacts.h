#pragma once

#include "ContainerReader.h"
#include "platform/ModuleLoader.h"
#include "platform/Phrase.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace lorvent {
template <typename Interface> class LoadedModule;
} // namespace lorvent

namespace lorvent::containers {

// What is known of a movie's container: what it told, that it holds none this system knows,
// or nothing at all when it could not be read for want of the module.
struct ContainerFacts {
    // Empty when there is no container (or no file) to read, or nothing was read.
    std::optional<MovieFacts> facts;
    std::uint64_t bytesRead = 0;
    // Set when the container module could not be loaded: one line that says no container is
    // read, and why. The movie was not read, and nothing is known of it.
    std::optional<Phrase> unreadable;
};

// Reads movies' containers through the container module (ContainerReader.h), loaded with the
// first read. Copies share the module.
class ContainerFactsReader {
public:
    // Loads the module from where the program's libraries are looked for.
    ContainerFactsReader();
    // Loads the module with `modules`.
    explicit ContainerFactsReader(ModuleLoader modules);

    // Reads only the container's header and index where it has them there, a few hundred KiB
    // at most where it has not. Prints nothing.
    ContainerFacts Read(const std::filesystem::path& movie) const;

private:
    std::shared_ptr<LoadedModule<ContainerReader>> m_module;
};

} // namespace lorvent::containers
