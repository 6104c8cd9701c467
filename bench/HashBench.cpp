// Movie hashes read a fixed amount whatever the file's size: a sparse file over 4 GiB
// must take as long as a 200 KB one.
#include "opensubtitles/OpenSubtitlesHash.h"
#include "subdb/SubDBHash.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path MakeFile(const char* name, off_t size) {
    const auto path = std::filesystem::temp_directory_path() / name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string chunk(65536, 'x');
    ::pwrite(fd, chunk.data(), chunk.size(), 0);
    ::pwrite(fd, chunk.data(), chunk.size(), size - off_t(chunk.size()));
    ::close(fd);
    return path;
}

const std::filesystem::path& SmallFile() {
    static const auto path = MakeFile("lorvent-bench-200k.avi", 200000);
    return path;
}
const std::filesystem::path& SparseFile() {
    static const auto path = MakeFile("lorvent-bench-4g.avi", (off_t(1) << 32) + 4096);
    return path;
}

void BM_SubDBHash_200KB(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(lorvent::SubDBHash(SmallFile()));
}
void BM_SubDBHash_Sparse4GiB(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(lorvent::SubDBHash(SparseFile()));
}
void BM_OpenSubtitlesHash_200KB(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(lorvent::OpenSubtitlesHash(SmallFile()));
}
void BM_OpenSubtitlesHash_Sparse4GiB(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(lorvent::OpenSubtitlesHash(SparseFile()));
}
BENCHMARK(BM_SubDBHash_200KB);
BENCHMARK(BM_SubDBHash_Sparse4GiB);
BENCHMARK(BM_OpenSubtitlesHash_200KB);
BENCHMARK(BM_OpenSubtitlesHash_Sparse4GiB);

} // namespace
