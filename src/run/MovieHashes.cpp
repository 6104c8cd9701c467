/*
 * Builds a movie's keys in two ways: from its file, with one MovieWindows serving both hashes, or
 * from hashes the caller already has. The release is read from the path in both.
 */
#include "MovieHashes.h"

#include "opensubtitles/common/OpenSubtitlesHash.h"
#include "platform/MovieWindows.h"
#include "releases/ReleaseNameReader.h"
#include "subdb/SubDBHash.h"

#include <exception>

namespace lorvent {

MovieKeys HashMovie(const std::filesystem::path& moviePath) {
    const MovieWindows windows(moviePath);
    MovieKeys keys{
        moviePath, {}, {}, OpenSubtitlesHash(windows), releases::ReadMovieRelease(moviePath)};
    if (!windows.ReadFailure().empty())
        keys.readFailure = windows.ReadFailure() + ".";
    try {
        // A failure here costs only this hash: its text is kept, and the other keys are still
        // returned.
        keys.subdbHash = subdb::SubDBHash(windows);
    } catch (const std::exception& error) {
        keys.subdbHashFailure = error.what();
    }
    return keys;
}

MovieKeys KeysFromHashes(const std::filesystem::path& moviePath, std::string subdbHash,
                         OpenSubtitlesMovieHash openSubtitlesHash) {
    // The values follow the order of MovieKeys' members; the empty third one keeps the hashes in
    // their places.
    return {moviePath,
            std::move(subdbHash),
            {},
            std::move(openSubtitlesHash),
            releases::ReadMovieRelease(moviePath)};
}

} // namespace lorvent
