#include "MovieHashes.h"

#include "opensubtitles/OpenSubtitlesHash.h"
#include "platform/MovieWindows.h"
#include "subdb/SubDBHash.h"

#include <exception>

namespace lorvent {

MovieKeys HashMovie(const std::filesystem::path& moviePath) {
    const MovieWindows windows(moviePath);
    MovieKeys keys{moviePath, {}, {}, OpenSubtitlesHash(windows)};
    try {
        keys.subdbHash = subdb::SubDBHash(windows);
    } catch (const std::exception& error) {
        keys.subdbHashFailure = error.what();
    }
    return keys;
}

} // namespace lorvent
