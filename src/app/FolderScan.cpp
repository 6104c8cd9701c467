#include "FolderScan.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace lorvent {
namespace {

// Calls `visit` for each entry of `folder` in the file system's order; returns the error
// that stopped the listing, if any.
template <typename Visit> std::error_code ForEachEntry(const fs::path& folder, Visit visit) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error))
        visit(*entries);
    return error;
}

bool IsHidden(const fs::directory_entry& entry) {
    return IsHiddenName(entry.path().filename().string());
}

} // namespace

bool IsHiddenName(const std::string& name) {
    return !name.empty() && name.front() == '.';
}

void CollectFolders(const fs::path& folder, std::vector<fs::path>& list) {
    list.push_back(folder);
    // A folder that cannot be read simply has no subfolders to offer.
    (void)ForEachEntry(folder, [&list](const fs::directory_entry& entry) {
        // The listing says what each entry is, so no entry needs a look of its own: a
        // folder below the path length limit is still taken (its listing then fails), and
        // a link to a folder is a link, never the folder.
        std::error_code ignored;
        if (!entry.is_symlink(ignored) && entry.is_directory(ignored) && !IsHidden(entry))
            CollectFolders(entry.path(), list);
    });
}

std::vector<std::string> ListFolderFiles(const fs::path& folder) {
    std::vector<std::string> names;
    const std::error_code error = ForEachEntry(folder, [&names](const fs::directory_entry& entry) {
        std::error_code ignored;
        if (!IsHidden(entry) && entry.is_regular_file(ignored))
            names.push_back(entry.path().filename().string());
    });
    if (error)
        throw FolderListingError("Cannot list the folder \"" + folder.string() +
                                 "\": " + error.message());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace lorvent
