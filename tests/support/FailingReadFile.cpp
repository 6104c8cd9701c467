/*
 * Probes whether reads at offset 0 fail with EIO before creating anything, then links the path to
 * that file.
 */
#include "FailingReadFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace lorvent::test {

bool MakeFailingReadFile(const std::filesystem::path& path) {
    const int fd = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char byte = 0;
    const bool fails = ::pread(fd, &byte, 1, 0) < 0 && errno == EIO;
    ::close(fd);
    // A successful read or another error than EIO counts as unsuitable.
    if (!fails)
        return false;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink("/proc/self/mem", path);
    return true;
}

} // namespace lorvent::test
