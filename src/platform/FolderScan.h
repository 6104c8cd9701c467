#pragma once

#include "Phrase.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lorvent {

// A name that starts with "." is hidden: such files and folders are left out of scans.
bool IsHiddenName(std::string_view name);

class FolderListingError : public std::runtime_error {
public:
    explicit FolderListingError(const Phrase& told)
        : std::runtime_error(told.English()), m_told(told) {}
    // The message, for a person to read.
    const Phrase& Told() const { return m_told; }

private:
    Phrase m_told;
};

// Appends the full path of every plain, non-hidden file (symbolic links to files included)
// of `folder` and of the folders below it whose name `wanted` accepts, in the order the
// file system lists them. Each folder is read once, depth first, each before its
// subfolders. The start folder is always read; below it only real, non-hidden directories
// are entered, so symbolic links (and loops made of them) are never followed.
//
// Raises FolderListingError, naming the folder and the reason, at the first folder that
// cannot be listed: the files of the folders read before it stay appended, none of its own.
void CollectFolderFiles(const std::filesystem::path& folder,
                        const std::function<bool(std::string_view name)>& wanted,
                        std::vector<std::string>& files);

// The names of the plain files (symbolic links to files included) of `folder` alone, hidden
// ones too, that `wanted` accepts, in the order the file system lists them; none when the
// folder cannot be listed. Only the names `wanted` accepts cost more than reading the
// listing, so a folder of thousands of movies is cheap to look at for one of them.
std::vector<std::string> FolderFileNames(const std::filesystem::path& folder,
                                         const std::function<bool(std::string_view name)>& wanted);

} // namespace lorvent
