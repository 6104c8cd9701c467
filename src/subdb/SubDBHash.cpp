/*
 * Hashes the block that MovieWindows supplies with OpenSSL's MD5 and spells the digest in hex,
 * high half of each byte first.
 */
#include "SubDBHash.h"

#include <array>
#include <openssl/evp.h>
#include <stdexcept>

namespace lorvent::subdb {

std::string SubDBHash(const MovieWindows& windows) {
    if (!windows.Size())
        return {};
    const auto block = windows.Block();
    // Sized for OpenSSL's largest digest; only the first `digestSize` bytes are filled and spelled
    // out.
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

} // namespace lorvent::subdb
