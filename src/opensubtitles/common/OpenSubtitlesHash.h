#pragma once

#include "platform/MovieWindows.h"
#include "sources/MovieKeys.h"

#include <optional>

namespace lorvent {

// OpenSubtitles' movie hash: the file's byte size plus, with wrapping 64-bit additions,
// every whole little-endian 8-byte word of its first 64 KiB and, in a second independent
// pass, of the 64 KiB that end at its last byte. Words in both windows (files under
// 128 KiB) count twice; trailing bytes short of a word count not at all.
// Empty when the file could not be read.
std::optional<OpenSubtitlesMovieHash> OpenSubtitlesHash(const MovieWindows& windows);

} // namespace lorvent
