/*
 * Builds movie files of real size from small test containers by placing holes between their bytes
 * and patching the size fields that span a hole. GrownMovies prepares the pieces in memory, and
 * WriteGrownMovie lays them out on disk, where a hole is an offset skipped and never written.
 */
#include "GrownMovies.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace lorvent::bench {
namespace {

namespace fs = std::filesystem;

// 1,468,006,400 bytes, which still fits the 32-bit size fields of MP4 and AVI that have to count
// it.
constexpr std::uint64_t Hole = 1400ULL << 20;
constexpr std::uint64_t TrailingHole = 2048ULL << 20;
const fs::path Containers = fs::path(LORVENT_TEST_DATA_DIR) / "containers";

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Big32(const std::string& bytes, std::size_t at) {
    // Without the casts, a byte of 0x80 or more would be sign-extended where char is signed and
    // spoil the higher bits.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) << 24 |
                                      static_cast<unsigned char>(bytes[at + 1]) << 16 |
                                      static_cast<unsigned char>(bytes[at + 2]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 3]));
}
void PutBig32(std::string& bytes, std::size_t at, std::uint64_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}
std::uint32_t Little32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}
void PutLittle32(std::string& bytes, std::size_t at, std::uint64_t value) {
    const auto narrow = static_cast<std::uint32_t>(value);
    std::memcpy(bytes.data() + at, &narrow, 4);
}

void WritePieces(const fs::path& file, const std::vector<Piece>& pieces) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    off_t at = 0;
    for (const Piece& piece : pieces) {
        if (fd < 0 || ::pwrite(fd, piece.bytes.data(), piece.bytes.size(), at) < 0) {
            std::perror(file.c_str());
            std::exit(1);
        }
        at += static_cast<off_t>(piece.bytes.size() + piece.hole);
    }
    // A hole at the very end has no write after it, so only this gives the file its full length.
    if (::ftruncate(fd, at) != 0)
        std::perror(file.c_str());
    ::close(fd);
}

// The MP4 with its `mdat` grown by a hole at its end; the samples at its start stay where
// the index says they are.
std::vector<Piece> GrownMp4(const std::string& mp4) {
    // A box starts with its 4-byte size, just before the type, and that size counts the header
    // too.
    const std::size_t mdat = mp4.find("mdat") - 4;
    const std::size_t end = mdat + Big32(mp4, mdat);
    std::string head = mp4.substr(0, end);
    PutBig32(head, mdat, Big32(mp4, mdat) + Hole);
    return {{head, Hole}, {mp4.substr(end)}};
}

// The AVI with its `movi` list grown by a hole and an `idx1` of two hours of 25 frames and
// sound a second.
std::vector<Piece> GrownAvi(const std::string& avi) {
    // The list's tag and size precede `movi`; the size counts what follows the size field, hence
    // the 8 added for the end.
    const std::size_t movi = avi.find("movi") - 8;
    const std::size_t moviEnd = movi + 8 + Little32(avi, movi + 4);
    const std::size_t index = avi.find("idx1", moviEnd);
    const std::string entries = avi.substr(index + 8, Little32(avi, index + 4));
    // The dots hold the place of the size, filled in once the index is complete.
    std::string grownIndex = "idx1....";
    const std::size_t wanted = 2 * 3600 * 25 * 2;
    // Repeats the original 16-byte entries in turn until 360,000 stand after the 8-byte header;
    // `entries` must not be empty, as its size is the divisor.
    for (std::size_t i = 0; grownIndex.size() < 8 + wanted * 16; ++i)
        grownIndex += entries.substr((i * 16) % entries.size(), 16);
    PutLittle32(grownIndex, 4, grownIndex.size() - 8);
    std::string head = avi.substr(0, moviEnd);
    PutLittle32(head, movi + 4, Little32(avi, movi + 4) + Hole);
    // The outer RIFF size covers the whole file but its first 8 bytes, so it takes in the hole and
    // the new index.
    PutLittle32(head, 4, moviEnd + Hole + grownIndex.size() - 8);
    return {{head, Hole}, {grownIndex}};
}

} // namespace

std::vector<GrownMovie> GrownMovies() {
    const std::string ts = Read(Containers / "broadcast.ts");
    // Rounded down to whole 188-byte packets, 2,147,483,580 bytes, so that the second copy keeps
    // the packet spacing of the first.
    const std::uint64_t tsHole = TrailingHole / 188 * 188;
    return {{"Matroska, text tracks", {{Read(Containers / "text-tracks.mkv"), TrailingHole}}},
            {"Matroska, picture track", {{Read(Containers / "picture-track.mkv"), TrailingHole}}},
            {"MP4, index at the end", GrownMp4(Read(Containers / "index-at-end.mp4"))},
            {"AVI with idx1", GrownAvi(Read(Containers / "plain.avi"))},
            {"MPEG-TS", {{ts, tsHole}, {ts}}}};
}

void WriteGrownMovie(const fs::path& file, const GrownMovie& movie, const std::string& tail) {
    std::vector<Piece> pieces = movie.pieces;
    // The tail follows the last piece's hole, so for Matroska it lies 2 GiB past the data.
    pieces.push_back({tail});
    WritePieces(file, pieces);
}

} // namespace lorvent::bench
