// Movie hashes against their floor, the least any program must do for them: open the file,
// read its first and last 64 KiB once, digest the 128 KiB with MD5 and sum the words of the
// two windows. Files are in the page cache, so the floor is system calls and arithmetic.
// Both hashes of a movie should take at most 1.1 times the floor, the OpenSubtitles hash
// alone at most 1.2 times its own floor (the same without MD5). The scale is the number of
// movies hashed per round: 100, 200 and 400.
//
// A sparse file over 4 GiB must take as long as a 200 KB one: hashes read a fixed amount.
#include "opensubtitles/common/OpenSubtitlesHash.h"
#include "run/MovieHashes.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Window = 65536;

fs::path MakeFile(const fs::path& path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string chunk(Window, 'x');
    for (std::size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<char>(i * 7 + static_cast<std::size_t>(size));
    if (::pwrite(fd, chunk.data(), chunk.size(), 0) < 0 ||
        ::pwrite(fd, chunk.data(), chunk.size(), size - off_t(chunk.size())) < 0)
        throw std::runtime_error("cannot write " + path.string());
    ::close(fd);
    return path;
}

// 400 movies of 200 KB and more, made once, warm in the page cache.
const std::vector<fs::path>& Movies() {
    static const std::vector<fs::path> movies = [] {
        const auto folder = fs::temp_directory_path() / "lorvent-bench-hash";
        fs::create_directories(folder);
        std::vector<fs::path> made;
        for (int i = 0; i < 400; ++i)
            made.push_back(
                MakeFile(folder / ("movie" + std::to_string(i) + ".avi"), 200000 + 8 * i));
        return made;
    }();
    return movies;
}

std::uint64_t WordSum(const unsigned char* bytes, std::size_t size) {
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        sum += word;
    }
    return sum;
}

// The floor of both hashes (withMd5) or of the OpenSubtitles hash alone.
std::uint64_t Floor(const fs::path& movie, bool withMd5) {
    static std::array<unsigned char, 2 * Window> block;
    const int fd = ::open(movie.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<std::uint64_t>(info.st_size);
    std::uint64_t sum = size;
    if (::pread(fd, block.data(), Window, 0) != ssize_t(Window) ||
        ::pread(fd, block.data() + Window, Window, off_t(size - Window)) != ssize_t(Window))
        throw std::runtime_error("short read");
    ::close(fd);
    sum += WordSum(block.data(), block.size());
    if (withMd5) {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int digestSize = 0;
        EVP_Digest(block.data(), block.size(), digest.data(), &digestSize, EVP_md5(), nullptr);
        sum += digest[0];
    }
    return sum;
}

// As a run hashes a movie when its turn comes.
void BothHashes(const fs::path& movie) {
    benchmark::DoNotOptimize(lorvent::HashMovie(movie));
}

void OpenSubtitlesHashAlone(const fs::path& movie) {
    benchmark::DoNotOptimize(lorvent::OpenSubtitlesHash(lorvent::MovieWindows(movie)));
}

// Times `hash` and its floor over the first `count` movies in turns, and reports the ratio.
template <typename Hash> void AgainstFloor(benchmark::State& state, Hash hash, bool withMd5) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<fs::path>& movies = Movies();
    using Clock = std::chrono::steady_clock;
    Clock::duration hashTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        for (std::size_t i = 0; i < count; ++i)
            hash(movies[i]);
        const auto middle = Clock::now();
        for (std::size_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(Floor(movies[i], withMd5));
        floorTime += Clock::now() - middle;
        hashTime += middle - start;
    }
    state.counters["us per movie"] = benchmark::Counter(
        std::chrono::duration<double, std::micro>(hashTime).count() / static_cast<double>(count),
        benchmark::Counter::kAvgIterations);
    state.counters["x floor"] = std::chrono::duration<double>(hashTime).count() /
                                std::chrono::duration<double>(floorTime).count();
}

void BM_BothHashes(benchmark::State& state) {
    AgainstFloor(state, BothHashes, true);
}
void BM_OpenSubtitlesHash(benchmark::State& state) {
    AgainstFloor(state, OpenSubtitlesHashAlone, false);
}
BENCHMARK(BM_BothHashes)->ArgName("movies")->Arg(100)->Arg(200)->Arg(400);
BENCHMARK(BM_OpenSubtitlesHash)->ArgName("movies")->Arg(100)->Arg(200)->Arg(400);

const fs::path& SparseFile() {
    static const auto path =
        MakeFile(fs::temp_directory_path() / "lorvent-bench-4g.avi", (off_t(1) << 32) + 4096);
    return path;
}
void BM_BothHashes_Sparse4GiB(benchmark::State& state) {
    for (auto _ : state)
        BothHashes(SparseFile());
}
BENCHMARK(BM_BothHashes_Sparse4GiB);

} // namespace
