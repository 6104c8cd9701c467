#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace lorvent::test {

// Everything under a folder: each file by its path relative to the folder, with its bytes;
// each sub-folder by its relative path and a trailing "/", with no bytes. Two snapshots
// are equal exactly when nothing was added, removed, renamed or changed in between.
using FolderSnapshot = std::map<std::string, std::string>;

FolderSnapshot SnapshotFolder(const std::filesystem::path& folder);

} // namespace lorvent::test
