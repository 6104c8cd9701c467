#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lorvent::bench {

// Pieces of a movie file: bytes, then a hole of so many bytes of nothing.
struct Piece {
    std::string bytes;
    std::uint64_t hole = 0;
};

// A container of the test files grown to a real movie's size around sparse holes where a real
// one has its frames, so that a reader that scans instead of jumping reads far:
// - MP4 with its index at the end: the `mdat` box grown to 1.4 GiB, the `moov` after it;
// - AVI: its `movi` list grown to 1.4 GiB, then an `idx1` index of two hours of frames and
//   sound (360,000 entries, 5.5 MiB), as an old 25-frame rip has it;
// - Matroska (text tracks, picture track): the file followed by 2 GiB of nothing;
// - MPEG-TS: the file, 2 GiB of nothing, the file again, so that its end holds packets.
struct GrownMovie {
    const char* container;
    std::vector<Piece> pieces;
};

std::vector<GrownMovie> GrownMovies();

// Writes the pieces as `file`, sparse where they have holes, and `tail` at its end.
void WriteGrownMovie(const std::filesystem::path& file, const GrownMovie& movie,
                     const std::string& tail = {});

} // namespace lorvent::bench
