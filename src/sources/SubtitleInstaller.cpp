/*
 * Picks the name or names a fetched subtitle may take beside its movie and leaves the writing to
 * the atomic file helpers.
 */
#include "SubtitleInstaller.h"

#include "SubtitleTarget.h"
#include "platform/AtomicFile.h"

namespace lorvent {

std::optional<std::filesystem::path> InstallSubtitle(const std::filesystem::path& moviePath,
                                                     int position, const FetchedSubtitle& subtitle,
                                                     bool replaceExisting,
                                                     std::string_view nameTag) {
    const std::filesystem::path target =
        SubtitleTargetPath(moviePath, position, subtitle.fileName, nameTag);
    if (replaceExisting) {
        WriteFileAtomically(target, subtitle.bytes);
        return target;
    }
    const std::string_view ownName = LastComponent(subtitle.ownName);
    // None of these three can name a file: joined to the movie's folder they give that folder or
    // its parent.
    if (ownName.empty() || ownName == "." || ownName == "..")
        return WriteFileWithoutReplacing({target}, subtitle.bytes);
    return WriteFileWithoutReplacing({target, moviePath.parent_path() / ownName}, subtitle.bytes);
}

} // namespace lorvent
