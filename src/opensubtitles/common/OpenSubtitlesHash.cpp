#include "OpenSubtitlesHash.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

namespace lorvent {
namespace {

// The sum of the whole little-endian 8-byte words of `bytes`, each loaded whole.
std::uint64_t WordSum(std::span<const unsigned char> bytes) {
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        sum += word;
    }
    return sum;
}

} // namespace

std::optional<OpenSubtitlesMovieHash> OpenSubtitlesHash(const MovieWindows& windows) {
    const std::optional<std::uint64_t> size = windows.Size();
    if (!size)
        return std::nullopt;
    const std::uint64_t headSum = WordSum(windows.Head());
    // A file shorter than a window has its head as its tail window: every word counts twice.
    const std::uint64_t tailSum =
        *size < MovieWindows::WindowBytes ? headSum : WordSum(windows.Tail());
    const std::uint64_t hash = *size + headSum + tailSum;

    std::array<char, 16> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr;
    return OpenSubtitlesMovieHash{*size, std::string(digits.data(), end)};
}

} // namespace lorvent
