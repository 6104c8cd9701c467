#pragma once

#include "platform/MovieWindows.h"

#include <string>

namespace lorvent::subdb {

// SubDB's movie hash: the MD5 digest, as 32 lower-case hex digits, of a 128 KiB block
// made of the file's first 64 KiB followed by its last 64 KiB (the two overlap in files
// under 128 KiB). In a file under 64 KiB the block holds the file's bytes at its start
// and zeros everywhere else. Returns the empty text when the file could not be read.
std::string SubDBHash(const MovieWindows& windows);

} // namespace lorvent::subdb
