#include "SubDBHash.h"

#include "platform/ReadOnlyFile.h"

#include <array>
#include <openssl/evp.h>
#include <stdexcept>
#include <vector>

namespace lorvent {
namespace {

constexpr size_t WindowBytes = 65536;

} // namespace

std::string SubDBHash(const std::filesystem::path& moviePath) {
    const ReadOnlyFile file(moviePath);
    const std::optional<std::uint64_t> size = file.Size();
    if (!size)
        return {};

    std::vector<unsigned char> block(2 * WindowBytes, 0);
    file.ReadAt(block.data(), WindowBytes, 0);
    if (*size >= WindowBytes)
        file.ReadAt(block.data() + WindowBytes, WindowBytes, *size - WindowBytes);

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
