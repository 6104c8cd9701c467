// What reading a movie's container costs, next to the reads of its hashes: 1,000 movies of
// the test files' containers, each grown to a real movie's size (GrownMovies).
// Cold: the files freshly written, the container read by ContainerFactsReader, the hashes by
// HashMovie. Warm: a second run's RunHistory::StartMovie with the facts wanted, from the
// history the first run kept (what it read is rchar of /proc/self/io: the history's file
// included). Prints bytes read and time per movie for each container, and apart the loading of
// FFmpeg's libraries, which the first container read of a process pays.
#include "GrownMovies.h"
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
    const std::vector<bench::GrownMovie> kinds = bench::GrownMovies();
    std::vector<std::pair<fs::path, std::size_t>> movies;
    for (int i = 0; i < MovieCount; ++i) {
        const std::size_t kind = static_cast<std::size_t>(i) % kinds.size();
        const fs::path movie = folder / ("Movie " + std::to_string(i));
        // A few bytes of its own at the end, so that each is a movie of its own to the history.
        bench::WriteGrownMovie(movie, kinds[kind], "movie " + std::to_string(i));
        movies.emplace_back(movie, kind);
    }

    // The module and FFmpeg's libraries are loaded with the first container read, once a
    // process: timed apart.
    const containers::ContainerFactsReader reader;
    const Timer::time_point load = Timer::now();
    reader.Read(movies.front().first);
    std::printf("The container module loaded, and a first container read, in %.1f ms\n",
                Since(load) * 1000);

    std::vector<Tally> tallies(kinds.size());
    for (const auto& [movie, kind] : movies) {
        Tally& tally = tallies[kind];
        ++tally.movies;
        Timer::time_point start = Timer::now();
        const containers::ContainerFacts read = reader.Read(movie);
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
        std::printf("%-26s %6d %6d %12.1f %10.3f %12.1f %10.3f %10.2f %10.3f\n",
                    kinds[kind].container, t.movies, t.withFacts,
                    static_cast<double>(t.factsBytes) / n / 1024, t.factsSeconds / n * 1000,
                    static_cast<double>(t.hashBytes) / n / 1024, t.hashSeconds / n * 1000,
                    static_cast<double>(t.warmBytes) / n / 1024, t.warmSeconds / n * 1000);
    }
    std::printf("(per movie; facts: ContainerFactsReader, cold; hash: HashMovie; warm: a second "
                "run's StartMovie from the history)\n");
    return 0;
}
