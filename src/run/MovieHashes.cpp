#include "MovieHashes.h"

#include "platform/MovieWindows.h"
#include "subdb/SubDBHash.h"

#include <exception>

namespace lorvent {

MovieHashes HashMovie(const std::filesystem::path& moviePath) {
    const MovieWindows windows(moviePath);
    MovieHashes hashes{{}, {}, OpenSubtitlesHash(windows)};
    try {
        hashes.subdb = SubDBHash(windows);
    } catch (const std::exception& error) {
        hashes.subdbFailure = error.what();
    }
    return hashes;
}

} // namespace lorvent
