#pragma once

#include "opensubtitles/OpenSubtitlesHash.h"

#include <filesystem>
#include <optional>
#include <string>

namespace lorvent {

// Both hashes of one movie, made from one read of its file when a run reaches it and
// reused by every request the run makes for it.
struct MovieHashes {
    // Empty when the file cannot be read; SubDB is asked with it all the same.
    std::string subdb;
    // Why there is no SubDB hash of a file that was read (this system's cryptography has no
    // MD5); SubDB is then not asked.
    std::string subdbFailure;
    // Empty when the file cannot be read; OpenSubtitles is then not asked.
    std::optional<OpenSubtitlesMovieHash> openSubtitles;
};

MovieHashes HashMovie(const std::filesystem::path& moviePath);

} // namespace lorvent
