/*
 * Computes the movie hash from the file's size and two 64 KiB windows, read one after the other
 * through the same open file. Unsigned arithmetic makes the sums wrap as the hash requires.
 */
#include "OpenSubtitlesHash.h"

#include "platform/ReadOnlyFile.h"

#include <array>
#include <charconv>

namespace lorvent {
namespace {

constexpr std::size_t WindowBytes = 65536;

// The sum of the whole little-endian words of the window at `offset`.
std::uint64_t WindowSum(const ReadOnlyFile& file, std::uint64_t offset) {
    std::array<unsigned char, WindowBytes> window;
    // The division drops a last partial word, and only words that were really read are summed, so
    // the rest of the uninitialised window is never used.
    const std::size_t wholeWords = file.ReadAt(window.data(), window.size(), offset) / 8;
    std::uint64_t sum = 0;
    for (std::size_t word = 0; word < wholeWords; ++word) {
        std::uint64_t value = 0;
        // Starts from the highest byte, so the result is the same on any machine: bytes 01 02 and
        // six zeros give 0x0201.
        for (int byte = 7; byte >= 0; --byte)
            value = (value << 8) | window[word * 8 + static_cast<std::size_t>(byte)];
        sum += value;
    }
    return sum;
}

} // namespace

std::optional<OpenSubtitlesMovieHash> OpenSubtitlesHash(const std::filesystem::path& moviePath) {
    const ReadOnlyFile file(moviePath);
    const std::optional<std::uint64_t> size = file.Size();
    if (!size)
        return std::nullopt;

    // A file of 100000 bytes has its tail at 34464; one of up to 65536 bytes starts again at 0,
    // without the subtraction going below zero.
    const std::uint64_t tailOffset = *size > WindowBytes ? *size - WindowBytes : 0;
    const std::uint64_t hash = *size + WindowSum(file, 0) + WindowSum(file, tailOffset);

    // Sixteen hex digits hold any 64-bit value, so the conversion cannot run out of room.
    std::array<char, 16> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr;
    return OpenSubtitlesMovieHash{*size, std::string(digits.data(), end)};
}

} // namespace lorvent
