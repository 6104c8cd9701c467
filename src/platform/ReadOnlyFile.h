#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace lorvent {

// A read of a file that failed before its end (a bad sector, a lost network share): the
// message names the file and the system's reason.
class FileReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one positioned read tells a reader that wants more bytes: `result` is what pread
// returned and `error` the errno it left where that is -1.
enum class ReadStep { Bytes, End, Again, Failed };
constexpr ReadStep StepOf(ssize_t result, int error) {
    if (result > 0)
        return ReadStep::Bytes;
    if (result == 0)
        return ReadStep::End;
    return error == EINTR ? ReadStep::Again : ReadStep::Failed;
}

// A regular file opened for reading, closed when the object goes. Movie hashes read a few
// windows of a file at given offsets, so reads are positioned and never move a cursor.
class ReadOnlyFile {
public:
    // A FIFO, no regular file, must not hold the open up until someone writes to it.
    explicit ReadOnlyFile(const std::filesystem::path& path)
        : m_path(path), m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    ~ReadOnlyFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // The file's size in bytes; empty when it could not be opened or is no regular file.
    std::optional<std::uint64_t> Size() const {
        struct stat info {};
        if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
            return std::nullopt;
        return static_cast<std::uint64_t>(info.st_size);
    }

    // Reads as much of [offset, offset + size) as the file holds into `into`; returns the
    // number of bytes read. The rest of `into` stays untouched. A read interrupted by a signal
    // is made again; one that fails raises FileReadError, since the bytes it leaves out are
    // not the file's end.
    std::size_t ReadAt(unsigned char* into, std::size_t size, std::uint64_t offset) const {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t got =
                ::pread(m_fd, into + done, size - done, static_cast<off_t>(offset + done));
            const int error = got < 0 ? errno : 0;
            switch (StepOf(got, error)) {
            case ReadStep::Bytes:
                done += static_cast<std::size_t>(got);
                break;
            case ReadStep::Again:
                break;
            case ReadStep::End:
                return done;
            case ReadStep::Failed:
                throw FileReadError("The file \"" + m_path.string() + "\" could not be read: " +
                                    std::generic_category().message(error));
            }
        }
        return done;
    }

private:
    std::filesystem::path m_path;
    int m_fd;
};

} // namespace lorvent
