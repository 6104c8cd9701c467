// The command line's start-up to its first request, against a bare QCoreApplication program
// that makes one libcurl request as soon as it starts: each is started as a process of its
// own, and the time runs from the start to the request reaching a loopback server.
#include "ChildProcess.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace {

using namespace lorvent;
using Clock = std::chrono::steady_clock;

// A service that notes when the first request since Expect() arrived, and has nothing.
class FirstRequest {
public:
    FirstRequest() {
        const auto note = [this](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            const std::lock_guard lock(m_mutex);
            if (!m_arrived) {
                m_arrived = Clock::now();
                m_changed.notify_all();
            }
        };
        m_server.Http().Get(".*", note);
        m_server.Http().Post(".*", note);
    }
    std::string Url() const { return m_server.Url(""); }
    void Expect() {
        const std::lock_guard lock(m_mutex);
        m_arrived.reset();
    }
    // Empty when none came within 10 s: the program ended without asking.
    std::optional<Clock::time_point> Arrived() {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10),
                           [this] { return m_arrived.has_value(); });
        return m_arrived;
    }

private:
    test::LoopbackServer m_server;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Clock::time_point> m_arrived;
};

FirstRequest& Service() {
    static FirstRequest service;
    return service;
}

void TimeToFirstRequest(benchmark::State& state, const std::string& program,
                        const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        Service().Expect();
        const Clock::time_point start = Clock::now();
        const int process = bench::StartQuietly(program, arguments);
        const std::optional<Clock::time_point> arrived = Service().Arrived();
        bench::WaitFor(process);
        if (!arrived) {
            state.SkipWithError("no request came");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*arrived - start).count());
    }
}

void CommandLine(benchmark::State& state) {
    const test::TempDir folder;
    test::WriteFile(folder / "movies/Heat.1995.mkv", test::PatternBytes(200000));
    std::filesystem::create_directory(folder / "config");
    // SubDB is asked first: its request is the first. The history is the benchmark's own,
    // and its waits are ignored, so that every start asks; an untimed first run fills it, as
    // a library's first run does, so that the starts timed are those of every night after.
    setenv("LORVENT_ENDPOINTS", ("subdb=" + Service().Url()).c_str(), 1);
    setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    const std::vector<std::string> arguments = {"-q",
                                                "--ignore-history",
                                                "-s",
                                                "subdb",
                                                "-l",
                                                "en",
                                                "--config",
                                                (folder / "config").native(),
                                                (folder / "movies").native()};
    bench::WaitFor(bench::StartQuietly(LORVENT_CLI, arguments));
    TimeToFirstRequest(state, LORVENT_CLI, arguments);
}
BENCHMARK(CommandLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BareQtCore(benchmark::State& state) {
    TimeToFirstRequest(state, LORVENT_BARE_CORE, {Service().Url() + "/?first"});
}
BENCHMARK(BareQtCore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
