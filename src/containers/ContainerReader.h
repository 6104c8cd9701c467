#pragma once

#include "sources/MovieFacts.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace lorvent::containers {

// What reading a movie's container gave, and what it cost.
struct ContainerRead {
    // Empty when the file cannot be read or holds no container this system knows.
    std::optional<MovieFacts> facts;
    std::uint64_t bytesRead = 0;
};

// Reads containers with FFmpeg's libavformat: the module lorvent-containers.so, which links
// FFmpeg (and the hundred libraries of every codec that libavcodec brings) so that the program
// maps none of them until it reads its first container. ContainerFactsReader is its one user.
class ContainerReader {
public:
    virtual ~ContainerReader() = default;
    // What the container of the movie at `movie` tells (reading/ContainerReading.h).
    virtual ContainerRead Read(const std::filesystem::path& movie) = 0;
};

// The module's file, looked for where the loader looks for the program's libraries, and the
// function it exports: `ContainerReader* ()`, the caller owning what it returns.
inline constexpr const char* ContainerModuleFile = "lorvent-containers.so";
inline constexpr const char* ContainerModuleMaker = "LorventMakeContainerReader";

} // namespace lorvent::containers
