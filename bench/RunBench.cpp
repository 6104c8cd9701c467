// A download run over 300 movies against loopback services that answer at once and have
// nothing: per movie two SubDB requests and two searches, both hashes made from one read of
// the movie. The same requests made by a plain libcurl loop give the share of the
// network exchanges; what is left is the run's own work (hashing, XML, list updates,
// message pumping). The same run by lorvent-cli, a process of its own each time, over the
// 300 movies and over none: the difference is what the 300 movies cost it; beside it the same
// requests by a plain libcurl loop, also a process of its own, over 300 movies and none.
#include "ChildProcess.h"
#include "PlainExchanges.h"
#include "WindowDownload.h"
#include "app/StartedWindows.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/XmlRpcAnswers.h"

#include <QApplication>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace lorvent;

constexpr int Movies = 300;

class Services {
public:
    Services() {
        m_server.Http().Get("/",
                            [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
        m_server.Http().Post("/xml-rpc", [](const httplib::Request& request, httplib::Response& r) {
            r.set_content(request.body.find("<methodName>LogIn<") != std::string::npos
                              ? test::LoginAnswer("tok", "200 OK")
                              : test::SearchAnswer("200 OK", "<boolean>0</boolean>"),
                          "text/xml");
        });
        for (int i = 0; i < Movies; ++i)
            test::WriteFile(m_folder / ("Movie " + std::to_string(1000 + i) + ".mkv"),
                            test::PatternBytes(200000 + i));
    }
    std::string Url(const std::string& path) const { return m_server.Url(path); }
    const test::TempDir& Folder() const { return m_folder; }

private:
    test::LoopbackServer m_server;
    test::TempDir m_folder;
};

Services& Shared() {
    static Services services;
    return services;
}

void DownloadRun(benchmark::State& state) {
    Services& services = Shared();
    test::ScriptedPrompts prompts;
    test::TempDir settings;
    StartedWindows windows(
        prompts,
        {HttpClient(),
         {{"subdb", services.Url("")}, {"opensubtitles.xml-rpc", services.Url("/xml-rpc")}}},
        QString::fromStdString((settings / "languages.ini").string()));
    // Hidden, the window paints nothing: the difference is what painting the progress, the
    // Found cells and the scrolled selection costs at each movie.
    if (state.range(0) != 0)
        windows.FMain.show();
    for (const auto& entry : std::filesystem::directory_iterator(services.Folder().Path()))
        windows.FMain.AddMovieFile(entry.path().native());
    windows.FMain.FinishBatch();
    QApplication::processEvents();
    for (auto _ : state)
        bench::DownloadToTheEnd(windows.FMain);
    state.counters["per movie"] = benchmark::Counter(
        Movies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DownloadRun)
    ->ArgName("shown")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

// The same exchanges with a new libcurl handle each, and nothing else.
void PlainCurlRequests(benchmark::State& state) {
    Services& services = Shared();
    for (auto _ : state)
        bench::PlainExchanges(services.Url(""), services.Url("/xml-rpc"), Movies);
    state.counters["per movie"] = benchmark::Counter(
        Movies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// lorvent-cli over the folder of movies (range 1) or over an empty one (range 0), as a cron
// job runs it: the settings files of a folder of their own, the defaults (SubDB and
// OpenSubtitles over XML-RPC, HRV then ENG), nothing printed; a history of its own, whose
// waits are ignored so that every run asks as the first did.
void CommandLineRun(benchmark::State& state) {
    Services& services = Shared();
    const test::TempDir config;
    const test::TempDir empty;
    const test::TempDir stateHome;
    setenv("XDG_STATE_HOME", stateHome.Path().c_str(), 1);
    setenv("LORVENT_ENDPOINTS",
           ("subdb=" + services.Url("") + " opensubtitles.xml-rpc=" + services.Url("/xml-rpc"))
               .c_str(),
           1);
    const std::string folder = (state.range(0) != 0 ? services.Folder().Path() : empty.Path());
    const std::vector<std::string> arguments = {"-q", "--ignore-history", "--config",
                                                config.Path().native(), folder};
    // An untimed first run reads the movies into the history, as a library's first run does:
    // the runs timed are those of every night after.
    bench::WaitFor(bench::StartQuietly(LORVENT_CLI, arguments));
    const double cpuBefore = bench::ChildrenCpuSeconds();
    for (auto _ : state) {
        const int status = bench::WaitFor(bench::StartQuietly(LORVENT_CLI, arguments));
        if (status != 1 && status != 0)
            state.SkipWithError("lorvent-cli failed");
    }
    // The benchmark's own processor time is this process's; the run's is its child's.
    state.counters["child cpu ms"] =
        (bench::ChildrenCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(state.iterations());
    if (state.range(0) != 0)
        state.counters["per movie"] = benchmark::Counter(
            Movies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CommandLineRun)
    ->ArgName("movies")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

// The same requests as CommandLineRun's by a plain libcurl loop in a process of its own, over
// 300 movies (range 1) or none (range 0): both pay the same switches between processes.
void PlainCurlProcess(benchmark::State& state) {
    Services& services = Shared();
    const int movies = state.range(0) != 0 ? Movies : 0;
    const double cpuBefore = bench::ChildrenCpuSeconds();
    for (auto _ : state)
        bench::WaitFor(
            bench::StartQuietly(LORVENT_PLAIN_REQUESTS, {services.Url(""), services.Url("/xml-rpc"),
                                                         std::to_string(movies)}));
    state.counters["child cpu ms"] =
        (bench::ChildrenCpuSeconds() - cpuBefore) * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(PlainCurlProcess)
    ->ArgName("movies")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

BENCHMARK(PlainCurlRequests)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace
