#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent {

// A name that starts with "." is hidden: such files and folders are left out of scans.
bool IsHiddenName(std::string_view name);

// Appends `folder`, then every folder below it, depth first, each before its subfolders,
// siblings in the order the file system lists them. The start folder is always taken;
// below it only real, non-hidden directories are entered, so symbolic links (and loops
// made of them) are never followed. A folder that cannot be read contributes no
// subfolders.
void CollectFolders(const std::filesystem::path& folder, std::vector<std::filesystem::path>& list);

class FolderListingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The plain, non-hidden files of `folder` (symbolic links to files included), sorted by
// name. Raises FolderListingError naming the folder and the reason when it cannot be
// listed.
std::vector<std::string> ListFolderFiles(const std::filesystem::path& folder);

} // namespace lorvent
