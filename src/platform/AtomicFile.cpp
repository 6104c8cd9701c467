/*
 * Writes a file under a temporary name and gives it its real name only when its bytes are
 * complete. Both public functions create a TemporaryFile and call Write, Finish and a commit, in
 * that order. Write, Finish and CommitAs return 0 or an errno value, which the callers turn into a
 * FileWriteError through Fail. Until a commit succeeds, the destructor removes the temporary file,
 * so the error paths need no cleanup of their own.
 */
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

// Renames `from` to `to` unless `to` already exists, in which case neither file changes.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks the name and renames in one step, so a file that appears at the last
    // moment is not overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two errors mean the flag is not supported and lead to the fallback. Others, such as
    // EEXIST for a taken name, are final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without RENAME_NOREPLACE: a hard link fails just as well on a taken name.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

// The umask is taken off these bits when the file is created: 0666 under a umask of 022 becomes
// 0644.
mode_t ModeFor(FileAccess access) {
    return access == FileAccess::OwnerOnly ? 0600 : 0666;
}

class TemporaryFile {
public:
    TemporaryFile(const std::filesystem::path& target, FileAccess access) {
        std::random_device entropy;
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = target;
            // The name stays in the target's folder, because a rename cannot cross file systems.
            // For "a.srt" and the number 7 it is ".a.srt.7.part".
            m_path.replace_filename("." + target.filename().string() + "." +
                                    std::to_string(entropy()) + ".part");
            // O_EXCL refuses a name that exists, so another file is not opened by accident. Only
            // that refusal leads to a new attempt.
            m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ModeFor(access));
            if (m_fd >= 0 || errno != EEXIST)
                break;
        }
        // A throw from the constructor skips the destructor, so a path this object did not create
        // is not unlinked.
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

    // A write may take only part of the bytes: if 4096 of 10000 are accepted, the loop goes on
    // with the remaining 5904. An interrupted call is repeated.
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
    // Makes the written bytes durable and closes the file; it is still under its
    // temporary name.
    int Finish() {
        // Must precede the rename; otherwise a crash could leave the final name on a file whose
        // bytes had not reached the disk.
        if (::fsync(m_fd) != 0)
            return errno;
        const int fd = m_fd;
        // Cleared before closing, so the destructor does not close the same number again, even
        // when close reports an error.
        m_fd = -1;
        if (::close(fd) != 0)
            return errno;
        return 0;
    }
    int CommitAs(const std::filesystem::path& target) {
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            return errno;
        m_committed = true;
        return 0;
    }
    // A false result leaves the file uncommitted under its temporary name, ready for a try with
    // another name.
    bool CommitAsNewFile(const std::filesystem::path& target) {
        m_committed = RenameWithoutReplacing(m_path, target);
        return m_committed;
    }

private:
    std::filesystem::path m_path;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         FileAccess access) {
    TemporaryFile file(target, access);
    if (const int error = file.Write(bytes))
        Fail(target, error);
    if (const int error = file.Finish())
        Fail(target, error);
    if (const int error = file.CommitAs(target))
        Fail(target, error);
}

std::optional<std::filesystem::path>
WriteFileWithoutReplacing(std::initializer_list<std::filesystem::path> names,
                          std::string_view bytes) {
    // At least one name is required, since the first is read without a check.
    const std::filesystem::path& first = *names.begin();
    TemporaryFile file(first, FileAccess::UmaskDefault);
    if (const int error = file.Write(bytes))
        Fail(first, error);
    if (const int error = file.Finish())
        Fail(first, error);
    // The bytes are written once and only the name varies. If the first name is taken and the
    // second is free, the file gets the second.
    for (const std::filesystem::path& name : names)
        if (file.CommitAsNewFile(name))
            return name;
    return std::nullopt;
}

} // namespace lorvent
