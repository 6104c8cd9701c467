#pragma once

#include "platform/MovieWindows.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lorvent {

struct OpenSubtitlesMovieHash {
    std::uint64_t byteSize = 0;
    // Lower-case hex digits of the hash value, without leading zeros ("0" for zero).
    std::string hashText;
};

// OpenSubtitles' movie hash: the file's byte size plus, with wrapping 64-bit additions,
// every whole little-endian 8-byte word of its first 64 KiB and, in a second independent
// pass, of the 64 KiB that end at its last byte. Words in both windows (files under
// 128 KiB) count twice; trailing bytes short of a word count not at all.
// Empty when the file could not be read.
std::optional<OpenSubtitlesMovieHash> OpenSubtitlesHash(const MovieWindows& windows);

} // namespace lorvent
