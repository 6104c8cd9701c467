#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdio.h>
#include <string>
#include <unistd.h>

namespace lorvent {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& target, int error) {
    throw FileWriteError("Cannot create file \"" + target.string() + "\": " + std::strerror(error));
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        std::random_device entropy;
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = target;
            m_path.replace_filename("." + target.filename().string() + "." +
                                    std::to_string(entropy()) + ".part");
            m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0 || errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            Fail(target, errno);
    }
    ~TemporaryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            bytes.remove_prefix(static_cast<size_t>(written));
        }
        return 0;
    }
    int CommitAs(const std::filesystem::path& target) {
        if (const int error = Close())
            return error;
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            return errno;
        m_committed = true;
        return 0;
    }
    // Like CommitAs, but EEXIST when `target` exists, which is then left as it was.
    int CommitAsNew(const std::filesystem::path& target) {
        if (const int error = Close())
            return error;
        if (!RenameWithoutReplacing(m_path, target))
            return errno;
        m_committed = true;
        return 0;
    }

private:
    int Close() {
        if (::fsync(m_fd) != 0)
            return errno;
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) != 0 ? errno : 0;
    }

    std::filesystem::path m_path;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    TemporaryFile file(target);
    if (const int error = file.Write(bytes))
        Fail(target, error);
    if (const int error = file.CommitAs(target))
        Fail(target, error);
}

bool WriteNewFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    TemporaryFile file(target);
    if (const int error = file.Write(bytes))
        Fail(target, error);
    if (const int error = file.CommitAsNew(target)) {
        if (error == EEXIST)
            return false;
        Fail(target, error);
    }
    return true;
}

bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without RENAME_NOREPLACE: a hard link fails just as well on a taken name.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

} // namespace lorvent
