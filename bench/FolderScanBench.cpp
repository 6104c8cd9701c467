// Add folder over a large tree, next to `find DIR -type f` over the same tree in the same
// run: 50,000 files in 2,000 folders (10,000 of them videos) at scale 1, twice that at
// scale 2. The scan should stay within a few times find and grow linearly.
#include "app/Vozudo.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char* const VideoTypes[] = {".avi", ".mkv", ".mp4", ".mpg", ".wmv"};
const char* const OtherTypes[] = {".txt", ".nfo", ".jpg", ".srt"};

// 40 folders per scale step with 49 subfolders each; 25 files in every folder, 5 of them
// videos.
class MovieTree {
public:
    explicit MovieTree(int scale) {
        int number = 0;
        const auto fill = [&number](const std::filesystem::path& folder) {
            std::filesystem::create_directory(folder);
            for (int i = 0; i < 25; ++i, ++number) {
                const char* type = i < 5 ? VideoTypes[i] : OtherTypes[i % 4];
                std::ofstream(folder / ("Movie " + std::to_string(number) + " part " +
                                        std::to_string(i) + type));
            }
        };
        for (int top = 0; top < 40 * scale; ++top) {
            const auto series = m_root / ("Series " + std::to_string(top));
            fill(series);
            for (int season = 0; season < 49; ++season)
                fill(series / ("Season " + std::to_string(season)));
        }
    }
    const std::filesystem::path& Root() const { return m_root.Path(); }

    // Seconds that `find` takes to list every file of the tree.
    double FindSeconds() const {
        const std::string command = "find '" + Root().string() + "' -type f > /dev/null";
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("find failed");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    lorvent::test::TempDir m_root;
};

void AddFolder(benchmark::State& state) {
    const MovieTree tree(static_cast<int>(state.range(0)));
    tree.FindSeconds(); // both start from a warm cache
    lorvent::test::ScriptedPrompts prompts;
    double scanSeconds = 0;
    double findSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<lorvent::TFMain>(prompts);
        window->show();
        QApplication::processEvents();
        prompts.folderChoices.push_back(QString::fromStdString(tree.Root().string()));
        auto* addFolder = window->findChild<QAbstractButton*>("GAddFolder");
        const auto start = std::chrono::steady_clock::now();
        state.ResumeTiming();

        addFolder->click();
        QApplication::processEvents(); // the list lays out and paints once

        state.PauseTiming();
        scanSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        findSeconds += tree.FindSeconds();
        state.counters["entries"] = window->MovieCount();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["find ms"] = 1000 * findSeconds / static_cast<double>(state.iterations());
    state.counters["x find"] = scanSeconds / findSeconds;
}
BENCHMARK(AddFolder)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
