/*
 * Reads a folder tree into a map that tests can compare before and after an operation.
 */
#include "FolderSnapshot.h"

#include "TempDir.h"

namespace lorvent::test {

FolderSnapshot SnapshotFolder(const std::filesystem::path& folder) {
    FolderSnapshot snapshot;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Worked out from the path text alone: "b/c.srt" for "/tmp/a/b/c.srt" under "/tmp/a".
        const std::string relative = entry.path().lexically_relative(folder).string();
        if (entry.is_directory() && !entry.is_symlink())
            snapshot[relative + "/"];
        else
            snapshot[relative] = ReadFile(entry.path());
    }
    return snapshot;
}

} // namespace lorvent::test
