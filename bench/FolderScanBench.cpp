// Add folder on the real window over a tree of 50,000 video files in 2,000 folders at
// scale 1 (twice and four times that at scales 2 and 4), next to `find DIR -type f` over
// the same tree in the same run. Reports the time from the click to the painted list, its
// ratio to find (on the clock and in processor time) and to scale 1, the heap that the
// listed entries take over the idle window, and the high-water mark of the resident memory
// over the idle window's while the folder is added. The scan should stay within 2.5 times
// find, grow linearly, and keep 50,000 entries within 20 MB at its high-water mark.
//
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM asks for another one;
// bench/folder-scan runs it on a real X display, with and without an accessibility bridge.
#include "app/Vozudo.h"
#include "run/AllSources.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {

double CpuSeconds(const timeval& user, const timeval& system) {
    return static_cast<double>(user.tv_sec + system.tv_sec) +
           static_cast<double>(user.tv_usec + system.tv_usec) / 1e6;
}

// Processor time of the finished child processes, find among them.
double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return CpuSeconds(usage.ru_utime, usage.ru_stime);
}

// Processor time of this process.
double OwnCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return CpuSeconds(usage.ru_utime, usage.ru_stime);
}

const char* const VideoTypes[] = {".avi", ".mkv", ".mp4", ".mpg", ".wmv"};

// 2,000 folders per scale step, 40 series of 49 seasons and the series folder itself, each
// with 25 video files.
class MovieTree {
public:
    explicit MovieTree(int scale) {
        int number = 0;
        const auto fill = [&number](const std::filesystem::path& folder) {
            std::filesystem::create_directory(folder);
            for (int i = 0; i < 25; ++i, ++number)
                std::ofstream(folder / ("Movie " + std::to_string(number) + " part " +
                                        std::to_string(i) + VideoTypes[i % 5]));
        };
        for (int series = 0; series < 40 * scale; ++series) {
            const auto top = m_root / ("Series " + std::to_string(series));
            fill(top);
            for (int season = 0; season < 49; ++season)
                fill(top / ("Season " + std::to_string(season)));
        }
    }
    const std::filesystem::path& Root() const { return m_root.Path(); }

    struct Seconds {
        double wall;
        double cpu;
    };
    // The time that `find` takes to list every file of the tree, on the clock and on the
    // processor.
    Seconds FindSeconds() const {
        const std::string command = "find '" + Root().string() + "' -type f > /dev/null";
        const double cpuBefore = ChildrenCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("find failed");
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                ChildrenCpuSeconds() - cpuBefore};
    }

private:
    lorvent::test::TempDir m_root;
};

double HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// A "VmRSS" or "VmHWM" line of the process's status, in bytes.
double StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return 1024 * std::stod(line.substr(field.size() + 1));
    }
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

// The resident memory of the idle window, after the heap has given back what it keeps free
// (the window of the last iteration among it), from which the high-water mark counts anew.
double IdleResidentBytes() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusBytes("VmRSS");
}

// Milliseconds of scale 1, for the ratio of the larger scales to it.
double& ScaleOneMilliseconds() {
    static double milliseconds = 0;
    return milliseconds;
}

void AddFolder(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const MovieTree tree(scale);
    tree.FindSeconds(); // both start from a warm cache
    lorvent::test::ScriptedPrompts prompts;
    double scanSeconds = 0;
    double scanCpuSeconds = 0;
    double findSeconds = 0;
    double findCpuSeconds = 0;
    double entryBytes = 0;
    double highWaterBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<lorvent::TFMain>(prompts, lorvent::AllSources(),
                                                        lorvent::SourceEnvironment{});
        window->show();
        QApplication::processEvents();
        prompts.folderChoices.push_back(QString::fromStdString(tree.Root().string()));
        auto* addFolder = window->findChild<QAbstractButton*>("GAddFolder");
        const double idleHeap = HeapBytes();
        const double idleResident = IdleResidentBytes();
        const double cpuStart = OwnCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();

        addFolder->click();
        QApplication::processEvents(); // the list lays out and paints once

        state.PauseTiming();
        scanSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        scanCpuSeconds += OwnCpuSeconds() - cpuStart;
        entryBytes += HeapBytes() - idleHeap;
        highWaterBytes += StatusBytes("VmHWM") - idleResident;
        const MovieTree::Seconds find = tree.FindSeconds();
        findSeconds += find.wall;
        findCpuSeconds += find.cpu;
        state.counters["entries"] = window->MovieCount();
        window.reset();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    const double scanMilliseconds = 1000 * scanSeconds / iterations;
    if (scale == 1)
        ScaleOneMilliseconds() = scanMilliseconds;
    state.counters["find ms"] = 1000 * findSeconds / iterations;
    state.counters["x find"] = scanSeconds / findSeconds;
    // On a busy machine the clock also counts the time spent waiting for a processor.
    state.counters["x find cpu"] = scanCpuSeconds / findCpuSeconds;
    if (ScaleOneMilliseconds() > 0)
        state.counters["x scale 1"] = scanMilliseconds / ScaleOneMilliseconds();
    state.counters["heap MB"] = entryBytes / iterations / 1e6;
    state.counters["high-water MB"] = highWaterBytes / iterations / 1e6;
}
BENCHMARK(AddFolder)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
