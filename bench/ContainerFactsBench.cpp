// What reading a movie's container costs, next to the reads of its hashes: 1,000 movies of
// the test files' containers, each grown to a real movie's size around a sparse hole where a
// real one has its frames, so that a reader that scans instead of jumping reads far:
// - MP4 with its index at the end: the `mdat` box grown to 1.4 GiB, the `moov` after it;
// - AVI: its `movi` list grown to 1.4 GiB, then an `idx1` index of two hours of frames and
//   sound (360,000 entries, 5.5 MiB), as an old 25-frame rip has it;
// - Matroska (text tracks, picture track): the file followed by 2 GiB of nothing;
// - MPEG-TS: the file, 2 GiB of nothing, the file again, so that its end holds packets.
// Cold: the files freshly written, the container read by ReadContainerFacts, the hashes by
// HashMovie. Warm: a second run's RunHistory::StartMovie with the facts wanted, from the
// history the first run kept (what it read is rchar of /proc/self/io: the history's file
// included). Prints bytes read and time per movie for each container.
#include "containers/ContainerFacts.h"
#include "run/MovieHashes.h"
#include "run/RunHistory.h"
#include "run/RunListener.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using namespace lorvent;
namespace fs = std::filesystem;
using Timer = std::chrono::steady_clock;

constexpr int MovieCount = 1000;
constexpr std::uint64_t Hole = 1400ULL << 20;
constexpr std::uint64_t TrailingHole = 2048ULL << 20;
const fs::path Containers = fs::path(LORVENT_TEST_DATA_DIR) / "containers";

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t Big32(const std::string& bytes, std::size_t at) {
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

// Pieces of a file: bytes, or a hole of so many bytes of nothing.
struct Piece {
    std::string bytes;
    std::uint64_t hole = 0;
};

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
    if (::ftruncate(fd, at) != 0)
        std::perror(file.c_str());
    ::close(fd);
}

// The MP4 with its `mdat` grown by a hole at its end; the samples at its start stay where
// the index says they are.
std::vector<Piece> GrownMp4(const std::string& mp4) {
    const std::size_t mdat = mp4.find("mdat") - 4;
    const std::size_t end = mdat + Big32(mp4, mdat);
    std::string head = mp4.substr(0, end);
    PutBig32(head, mdat, Big32(mp4, mdat) + Hole);
    return {{head, Hole}, {mp4.substr(end)}};
}

// The AVI with its `movi` list grown by a hole and an `idx1` of two hours of 25 frames and
// sound a second.
std::vector<Piece> GrownAvi(const std::string& avi) {
    const std::size_t movi = avi.find("movi") - 8;
    const std::size_t moviEnd = movi + 8 + Little32(avi, movi + 4);
    const std::size_t index = avi.find("idx1", moviEnd);
    const std::string entries = avi.substr(index + 8, Little32(avi, index + 4));
    std::string grownIndex = "idx1....";
    const std::size_t wanted = 2 * 3600 * 25 * 2;
    for (std::size_t i = 0; grownIndex.size() < 8 + wanted * 16; ++i)
        grownIndex += entries.substr((i * 16) % entries.size(), 16);
    PutLittle32(grownIndex, 4, grownIndex.size() - 8);
    std::string head = avi.substr(0, moviEnd);
    PutLittle32(head, movi + 4, Little32(avi, movi + 4) + Hole);
    PutLittle32(head, 4, moviEnd + Hole + grownIndex.size() - 8);
    return {{head, Hole}, {grownIndex}};
}

struct Kind {
    const char* name;
    std::vector<Piece> pieces;
};

std::vector<Kind> Kinds() {
    const std::string ts = Read(Containers / "broadcast.ts");
    const std::uint64_t tsHole = TrailingHole / 188 * 188;
    return {{"Matroska, text tracks", {{Read(Containers / "text-tracks.mkv"), TrailingHole}}},
            {"Matroska, picture track", {{Read(Containers / "picture-track.mkv"), TrailingHole}}},
            {"MP4, index at the end", GrownMp4(Read(Containers / "index-at-end.mp4"))},
            {"AVI with idx1", GrownAvi(Read(Containers / "plain.avi"))},
            {"MPEG-TS", {{ts, tsHole}, {ts}}}};
}

std::uint64_t BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

struct Tally {
    int movies = 0;
    int withFacts = 0;
    std::uint64_t factsBytes = 0;
    double factsSeconds = 0;
    std::uint64_t hashBytes = 0;
    double hashSeconds = 0;
    std::uint64_t warmBytes = 0;
    double warmSeconds = 0;
};

double Since(Timer::time_point start) {
    return std::chrono::duration<double>(Timer::now() - start).count();
}

} // namespace

int main() {
    test::TempDir folder;
    const std::vector<Kind> kinds = Kinds();
    std::vector<std::pair<fs::path, std::size_t>> movies;
    for (int i = 0; i < MovieCount; ++i) {
        const std::size_t kind = static_cast<std::size_t>(i) % kinds.size();
        std::vector<Piece> pieces = kinds[kind].pieces;
        // A few bytes of its own at the end, so that each is a movie of its own to the history.
        pieces.push_back({"movie " + std::to_string(i)});
        const fs::path movie = folder / ("Movie " + std::to_string(i));
        WritePieces(movie, pieces);
        movies.emplace_back(movie, kind);
    }

    std::vector<Tally> tallies(kinds.size());
    for (const auto& [movie, kind] : movies) {
        Tally& tally = tallies[kind];
        ++tally.movies;
        Timer::time_point start = Timer::now();
        const containers::ContainerRead read = containers::ReadContainerFacts(movie);
        tally.factsSeconds += Since(start);
        tally.factsBytes += read.bytesRead;
        tally.withFacts += read.facts && read.facts->duration && read.facts->frameRate ? 1 : 0;
        const std::uint64_t before = BytesReadByProcess();
        start = Timer::now();
        HashMovie(movie);
        tally.hashSeconds += Since(start);
        tally.hashBytes += BytesReadByProcess() - before;
    }

    RunListener listener;
    const HistorySetup setup{folder / "history.sqlite"};
    {
        RunHistory first(setup, listener);
        for (const auto& [movie, kind] : movies) {
            first.StartMovie(movie, true);
            first.FinishMovie();
        }
    }
    RunHistory second(setup, listener);
    for (const auto& [movie, kind] : movies) {
        Tally& tally = tallies[kind];
        const std::uint64_t before = BytesReadByProcess();
        const Timer::time_point start = Timer::now();
        second.StartMovie(movie, true);
        second.FinishMovie();
        tally.warmSeconds += Since(start);
        tally.warmBytes += BytesReadByProcess() - before;
    }

    std::printf("%-26s %6s %6s %12s %10s %12s %10s %10s %10s\n", "container", "movies", "facts",
                "facts KiB", "facts ms", "hash KiB", "hash ms", "warm KiB", "warm ms");
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        const Tally& t = tallies[kind];
        const double n = t.movies;
        std::printf("%-26s %6d %6d %12.1f %10.3f %12.1f %10.3f %10.2f %10.3f\n", kinds[kind].name,
                    t.movies, t.withFacts, static_cast<double>(t.factsBytes) / n / 1024,
                    t.factsSeconds / n * 1000, static_cast<double>(t.hashBytes) / n / 1024,
                    t.hashSeconds / n * 1000, static_cast<double>(t.warmBytes) / n / 1024,
                    t.warmSeconds / n * 1000);
    }
    std::printf("(per movie; facts: ReadContainerFacts, cold; hash: HashMovie; warm: a second "
                "run's StartMovie from the history)\n");
    return 0;
}
