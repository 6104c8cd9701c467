#pragma once

#include "sources/MovieKeys.h"

#include <filesystem>
#include <string>

namespace lorvent {

// The movie's keys: both hashes, made from one read of its file, and what its name tells.
MovieKeys HashMovie(const std::filesystem::path& moviePath);

// The keys of a movie whose hashes are known already, without reading its file.
MovieKeys KeysFromHashes(const std::filesystem::path& moviePath, std::string subdbHash,
                         OpenSubtitlesMovieHash openSubtitlesHash);

} // namespace lorvent
