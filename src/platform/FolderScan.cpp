#include "FolderScan.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <system_error>

namespace fs = std::filesystem;

namespace lorvent {
namespace {

// Calls `visit(name, kind)` for each entry of `folder` but "." and "..", in the file
// system's order, with the kind the listing gives (DT_UNKNOWN where the file system does
// not say). Returns the error that stopped the listing, if any. The names come straight
// from the listing, so a scan costs no look-up per entry; a folder whose path is too long
// to open is still listed by its parent.
template <typename Visit> std::error_code ForEachEntry(const fs::path& folder, Visit visit) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return {errno, std::generic_category()};
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (!entry) {
            error = errno;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            visit(name, entry->d_type);
    }
    ::closedir(listing);
    return {error, std::generic_category()};
}

// A real folder: never a link to one.
bool IsFolder(const fs::path& folder, std::string_view name, unsigned char kind) {
    if (kind != DT_UNKNOWN)
        return kind == DT_DIR;
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(folder / name, ignored));
}

// A plain file, or a link to one.
bool IsPlainFile(const fs::path& folder, std::string_view name, unsigned char kind) {
    if (kind != DT_UNKNOWN && kind != DT_LNK)
        return kind == DT_REG;
    std::error_code ignored;
    return fs::is_regular_file(fs::status(folder / name, ignored));
}

} // namespace

bool IsHiddenName(std::string_view name) {
    return !name.empty() && name.front() == '.';
}

void CollectFolders(const fs::path& folder, std::vector<fs::path>& list) {
    list.push_back(folder);
    // A folder that cannot be read simply has no subfolders to offer.
    (void)ForEachEntry(folder, [&](std::string_view name, unsigned char kind) {
        if (!IsHiddenName(name) && IsFolder(folder, name, kind))
            CollectFolders(folder / name, list);
    });
}

std::vector<std::string> ListFolderFiles(const fs::path& folder) {
    std::vector<std::string> names;
    const std::error_code error =
        ForEachEntry(folder, [&](std::string_view name, unsigned char kind) {
            if (!IsHiddenName(name) && IsPlainFile(folder, name, kind))
                names.emplace_back(name);
        });
    if (error)
        throw FolderListingError("Cannot list the folder \"" + folder.string() +
                                 "\": " + error.message());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace lorvent
