#pragma once

#include "containers/ContainerReader.h"

#include <filesystem>

namespace lorvent::containers {

// Reads what the container of the movie at `movie` tells, with libavformat: only its header
// and index where the container has them there, a few hundred KiB at most where it has not.
// Prints nothing: FFmpeg's logging is silenced at the first call.
ContainerRead ReadContainer(const std::filesystem::path& movie);

} // namespace lorvent::containers
