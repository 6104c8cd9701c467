// Adding one movie must stay cheap, with no re-sort or scan of the whole list: 20,000 paths
// through AddMovieFile, one at a time, should take about twice as long as 10,000, not four
// times. Every tenth path is the one before it in capitals: another file on this file
// system, so it is listed too.
#include "app/FileIconCache.h"
#include "app/Vozudo.h"
#include "run/AllSources.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFileIconProvider>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

const char* const Extensions[] = {".avi", ".mkv", ".mp4", ".txt", ".nfo", ".jpg"};

// `count` paths of files (icons are looked up from them) in shuffled order: half are video
// files, and every tenth path is the one before it again, in capitals.
class MovieFolder {
public:
    explicit MovieFolder(int count) {
        std::mt19937 random(42);
        for (int i = 0; i < count; ++i) {
            if (i % 10 == 9) {
                m_paths.push_back(QString::fromStdString(m_paths.back()).toUpper().toStdString());
                continue;
            }
            const bool video = i % 2 == 0;
            const auto name = "Movie " + std::to_string(random() % 100000) + " part " +
                              std::to_string(i) + Extensions[(video ? 0 : 3) + i % 3];
            const auto path = m_folder / name;
            std::ofstream(path).put('x');
            m_paths.push_back(path.native());
        }
        std::shuffle(m_paths.begin(), m_paths.end(), random);
    }
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    lorvent::test::TempDir m_folder;
    std::vector<std::string> m_paths;
};

void AddMovieFiles(benchmark::State& state) {
    const MovieFolder folder(static_cast<int>(state.range(0)));
    lorvent::test::ScriptedPrompts prompts;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<lorvent::TFMain>(prompts, lorvent::AllSources(),
                                                        lorvent::SourceEnvironment{});
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();

        for (const std::string& path : folder.Paths())
            window->AddMovieFile(path);
        window->FinishBatch();
        QApplication::processEvents(); // the list lays out and paints once

        state.PauseTiming();
        state.counters["entries"] = window->MovieCount();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["per path"] = benchmark::Counter(static_cast<double>(folder.Paths().size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(AddMovieFiles)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the icon cache saves: the desktop's lookup for every file against one per extension.
void FileIcons(benchmark::State& state) {
    const MovieFolder folder(1000);
    const bool cached = state.range(0) != 0;
    for (auto _ : state) {
        lorvent::FileIconCache cache;
        QFileIconProvider provider;
        for (const std::string& path : folder.Paths()) {
            if (cached)
                benchmark::DoNotOptimize(cache.Icon(cache.IndexFor(path)));
            else
                benchmark::DoNotOptimize(provider.icon(QFileInfo(QString::fromStdString(path))));
        }
    }
    state.counters["per file"] = benchmark::Counter(static_cast<double>(folder.Paths().size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(FileIcons)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
