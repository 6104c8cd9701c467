#pragma once

#include "sources/MovieKeys.h"

#include <filesystem>

namespace lorvent {

// The movie's keys: both hashes, made from one read of its file, and what its name tells.
MovieKeys HashMovie(const std::filesystem::path& moviePath);

} // namespace lorvent
