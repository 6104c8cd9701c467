/*
 * Computes the MD5 of a movie's head by feeding the file to OpenSSL in chunks, then writes the
 * digest as hex text. Any failing step raises std::runtime_error, and the digest context is freed
 * on every path by its unique_ptr.
 */
#include "NapiprojektHash.h"

#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <array>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>
#include <vector>

namespace lorvent::napiprojekt {

std::string NapiprojektHash(const std::filesystem::path& path) {
    const ReadOnlyFile file(path);
    // Has to fail here: further down, a read of no bytes counts as the end of the file and would
    // still give a hash.
    if (!file.Size())
        throw std::runtime_error("The movie file could not be read");
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1)
        throw std::runtime_error("The MD5 digest could not be computed");
    std::vector<unsigned char> chunk(1024 * 1024);
    for (std::uint64_t offset = 0; offset < HashedBytes;) {
        // A read may bring less than was asked for, so the offset moves by what arrived. The
        // request is capped at what is left of HashedBytes, so no byte beyond it enters the
        // digest.
        const std::size_t got = file.ReadAt(
            chunk.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(HashedBytes - offset, chunk.size())),
            offset);
        if (got == 0)
            break;
        if (EVP_DigestUpdate(context.get(), chunk.data(), got) != 1)
            throw std::runtime_error("The MD5 digest could not be computed");
        offset += got;
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestSize = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &digestSize) != 1)
        throw std::runtime_error("The MD5 digest could not be computed");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < digestSize; ++i) {
        // The high half goes first, and small bytes keep their zero: 0x0a becomes "0a".
        text += Hex[digest[i] >> 4];
        text += Hex[digest[i] & 0x0f];
    }
    return text;
}

} // namespace lorvent::napiprojekt
