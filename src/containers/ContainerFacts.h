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

// Reads what the container of the movie at `movie` tells: only its header and index where the
// container has them there, a few hundred KiB at most where it has not. Prints nothing.
ContainerRead ReadContainerFacts(const std::filesystem::path& movie);

} // namespace lorvent::containers
