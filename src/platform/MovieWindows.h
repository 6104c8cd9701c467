#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace lorvent {

// What both movie hashes read of a movie file: its size, its first 64 KiB and the 64 KiB
// that end at its last byte. One open and two positioned reads serve both hashes; the windows
// are no allocation of their own, so the object is meant to live on the stack for one movie.
class MovieWindows {
public:
    static constexpr std::size_t WindowBytes = 65536;

    // Reads the windows; Size() is empty when the file cannot be opened, is no regular file or
    // fails to be read.
    explicit MovieWindows(const std::filesystem::path& movie);

    std::optional<std::uint64_t> Size() const { return m_size; }
    // Why a file that was opened could not be read, naming it and the system's reason; empty
    // when it was read, or could not be opened.
    const std::string& ReadFailure() const { return m_readFailure; }
    // The bytes from offset 0: the whole file when it is shorter than a window.
    std::span<const unsigned char> Head() const { return {m_block.data(), m_headBytes}; }
    // The last window; empty for a file shorter than a window, whose tail window is its head.
    std::span<const unsigned char> Tail() const {
        return {m_block.data() + WindowBytes, m_tailBytes};
    }
    // The head window followed by the tail window, zeros where the file has no bytes for
    // them.
    std::span<const unsigned char, 2 * WindowBytes> Block() const { return m_block; }

private:
    std::optional<std::uint64_t> m_size;
    std::size_t m_headBytes = 0;
    std::size_t m_tailBytes = 0;
    std::string m_readFailure;
    // Filled by the reads, and zeroed only where they leave gaps.
    std::array<unsigned char, 2 * WindowBytes> m_block;
};

} // namespace lorvent
