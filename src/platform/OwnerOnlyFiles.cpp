/*
 * Gives new folders and files their owner-only mode in the call that creates them, so they are at
 * no moment open to others. An existing file goes from MakeOwnerOnlyFile to TightenToOwnerOnly,
 * which narrows its mode.
 */
#include "OwnerOnlyFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace lorvent {
namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

[[noreturn]] void Fail(const std::string& what, int error) {
    throw FileWriteError(what + ": " + std::strerror(error));
}

} // namespace

void CreateOwnerOnlyFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    // A part that exists counts as made, whatever it is: the write into it reports a file
    // that stands in the way.
    for (const std::filesystem::path& part : folder) {
        // For "/a/b" this tries "/", "/a" and "/a/b" in turn, since mkdir makes one level at a
        // time.
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            Fail("Cannot create folder " + Quoted(made), errno);
    }
}

void MakeOwnerOnlyFile(const std::filesystem::path& file) {
    // O_EXCL makes an existing file fail with EEXIST, which leads to the tightening below.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST)
        Fail("Cannot create file " + Quoted(file), errno);
    TightenToOwnerOnly(file);
}

void TightenToOwnerOnly(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return;
        Fail("Cannot read the permissions of file " + Quoted(file), errno);
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return;
    // Keeps the owner's bits alone: 0644 becomes 0600, 0755 becomes 0700.
    if (::chmod(file.c_str(), status.st_mode & S_IRWXU) != 0)
        Fail("Cannot make file " + Quoted(file) + " readable by its owner only", errno);
}

} // namespace lorvent
