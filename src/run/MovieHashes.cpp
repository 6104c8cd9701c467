#include "MovieHashes.h"

#include "platform/MovieWindows.h"
#include "subdb/SubDBHash.h"

namespace lorvent {

MovieHashes HashMovie(const std::filesystem::path& moviePath) {
    const MovieWindows windows(moviePath);
    return {SubDBHash(windows), OpenSubtitlesHash(windows)};
}

} // namespace lorvent
