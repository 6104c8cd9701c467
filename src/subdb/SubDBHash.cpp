#include "SubDBHash.h"

#include <array>
#include <fcntl.h>
#include <openssl/evp.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lorvent {
namespace {

constexpr size_t WindowBytes = 65536;

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads as much of [offset, offset + size) as the file holds; the rest stays untouched.
void ReadWindow(int fd, unsigned char* into, off_t offset) {
    size_t done = 0;
    while (done < WindowBytes) {
        const ssize_t got = ::pread(fd, into + done, WindowBytes - done, offset + done);
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
}

} // namespace

std::string SubDBHash(const std::filesystem::path& moviePath) {
    ReadOnlyFile file(moviePath);
    struct stat info {};
    if (file.Fd() < 0 || ::fstat(file.Fd(), &info) != 0 || S_ISDIR(info.st_mode))
        return {};

    std::vector<unsigned char> block(2 * WindowBytes, 0);
    ReadWindow(file.Fd(), block.data(), 0);
    if (static_cast<std::uintmax_t>(info.st_size) >= WindowBytes)
        ReadWindow(file.Fd(), block.data() + WindowBytes, info.st_size - off_t(WindowBytes));

    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestSize = 0;
    if (EVP_Digest(block.data(), block.size(), digest.data(), &digestSize, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("The MD5 digest could not be computed");

    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * digestSize);
    for (unsigned int i = 0; i < digestSize; ++i) {
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0x0f];
    }
    return text;
}

} // namespace lorvent
