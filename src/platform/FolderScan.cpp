#include "FolderScan.h"

#include <cerrno>
#include <dirent.h>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace lorvent {
namespace {

// A real folder: never a link to one. The listing's kind saves a look-up per entry on
// the file systems that give it.
bool IsFolder(const std::string& path, unsigned char kind) {
    if (kind != DT_UNKNOWN)
        return kind == DT_DIR;
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

// A plain file, or a link to one.
bool IsPlainFile(const std::string& path, unsigned char kind) {
    if (kind != DT_UNKNOWN && kind != DT_LNK)
        return kind == DT_REG;
    std::error_code ignored;
    return fs::is_regular_file(fs::status(path, ignored));
}

class FolderWalk {
public:
    FolderWalk(const std::function<bool(std::string_view)>& wanted, std::vector<std::string>& files)
        : m_wanted(wanted), m_files(files) {}

    // `folder` is the folder's path with a "/" at its end. It is opened by its full path,
    // so a folder whose path is too long to open fails its listing.
    void Read(const std::string& folder) {
        std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
        if (!listing)
            Fail(folder, errno);
        const std::size_t filesBefore = m_files.size();
        std::vector<std::string> subfolders;
        int error = 0;
        for (;;) {
            errno = 0;
            const dirent* entry = ::readdir(listing.get());
            if (!entry) {
                error = errno;
                break;
            }
            const std::string_view name = entry->d_name;
            if (IsHiddenName(name)) // "." and ".." among them
                continue;
            std::string path = folder;
            path += name;
            if (IsFolder(path, entry->d_type))
                subfolders.push_back(std::move(path) + '/');
            else if (m_wanted(name) && IsPlainFile(path, entry->d_type))
                m_files.push_back(std::move(path));
        }
        // Closed before going down, so that a deep tree does not hold a listing per level.
        listing.reset();
        if (error) {
            m_files.resize(filesBefore);
            Fail(folder, error);
        }
        for (const std::string& subfolder : subfolders)
            Read(subfolder);
    }

private:
    [[noreturn]] static void Fail(const std::string& folder, int error) {
        const std::string shown = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
        //: %2 is the system's reason, in English.
        throw FolderListingError(LORVENT_PHRASE("FolderScan", "Cannot list the folder \"%1\": %2")
                                     .With(shown, std::generic_category().message(error)));
    }

    const std::function<bool(std::string_view)>& m_wanted;
    std::vector<std::string>& m_files;
};

} // namespace

bool IsHiddenName(std::string_view name) {
    return !name.empty() && name.front() == '.';
}

void CollectFolderFiles(const fs::path& folder,
                        const std::function<bool(std::string_view name)>& wanted,
                        std::vector<std::string>& files) {
    std::string start = folder.native();
    if (!start.ends_with('/'))
        start += '/';
    FolderWalk(wanted, files).Read(start);
}

std::vector<std::string> FolderFileNames(const fs::path& folder,
                                         const std::function<bool(std::string_view name)>& wanted) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing)
        return names;
    std::string start = folder.native();
    if (!start.ends_with('/'))
        start += '/';
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (wanted(name) && IsPlainFile(start + entry->d_name, entry->d_type))
            names.emplace_back(name);
    }
    return names;
}

} // namespace lorvent
