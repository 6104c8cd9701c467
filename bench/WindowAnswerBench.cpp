// How soon the main window answers during a download run against loopback services that
// stall and trickle, and how soon a confirmed Stop ends a run whose transfer stalls.
//
// Answer time: a timer on the window's thread is due every few milliseconds while the run
// goes; each firing records how late it came. SubDB accepts the connection and never answers
// (the request ends by a shortened stall time-out), and OpenSubtitles sends each search's
// answer a few bytes at a time. The figures are the longest and the 99th-percentile lateness
// over the whole run.
//
// Stop: SubDB stalls with a stall time-out of several seconds; the user clicks Stop, and
// answers Yes, shortly after the run started. The figure is the time from that click being due
// to the end of the run.
#include "WindowDownload.h"
#include "app/StartedWindows.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/XmlRpcAnswers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <thread>
#include <vector>

namespace {

using namespace lorvent;
using Clock = std::chrono::steady_clock;

constexpr auto TimerInterval = std::chrono::milliseconds(5);
// How the search answers trickle in: this many bytes, then a pause this long.
constexpr std::size_t TrickleBytes = 16;
constexpr auto TricklePause = std::chrono::milliseconds(40);

HttpClient ClientStallingOutAfter(std::chrono::milliseconds stall) {
    HttpLimits limits;
    limits.stallTimeout = stall;
    return HttpClient(limits);
}

// XML-RPC that logs in at once and sends every search's answer (nothing found) slowly.
class TricklingOpenSubtitles {
public:
    explicit TricklingOpenSubtitles(bool trickle) {
        m_server.Http().Post(
            "/xml-rpc", [trickle](const httplib::Request& request, httplib::Response& r) {
                if (request.body.find("<methodName>LogIn<") != std::string::npos) {
                    r.set_content(test::LoginAnswer("tok", "200 OK"), "text/xml");
                    return;
                }
                const std::string answer = test::SearchAnswer("200 OK", "<boolean>0</boolean>");
                if (!trickle) {
                    r.set_content(answer, "text/xml");
                    return;
                }
                r.set_content_provider(
                    answer.size(), "text/xml",
                    [answer](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        std::this_thread::sleep_for(TricklePause);
                        const std::size_t bytes = std::min(TrickleBytes, answer.size() - offset);
                        return sink.write(answer.data() + offset, bytes);
                    });
            });
    }
    std::string Url() const { return m_server.Url("/xml-rpc"); }

private:
    test::LoopbackServer m_server;
};

// The program's windows on `services`, the main window shown offscreen with `movies` listed.
class RunningWindow {
public:
    RunningWindow(SourceEnvironment environment, int movies)
        : m_windows(m_prompts, std::move(environment),
                    QString::fromStdString((m_settings / "languages.ini").string())) {
        m_windows.FMain.show();
        for (int i = 0; i < movies; ++i) {
            const auto movie = m_folder / ("Movie " + std::to_string(i) + ".mkv");
            test::WriteFile(movie, test::PatternBytes(200000 + i));
            m_windows.FMain.AddMovieFile(movie.native());
        }
        m_windows.FMain.FinishBatch();
        QApplication::processEvents();
    }
    test::ScriptedPrompts& Prompts() { return m_prompts; }
    QToolButton& Button(const char* name) { return *m_windows.FMain.findChild<QToolButton*>(name); }
    void Download() { bench::DownloadToTheEnd(m_windows.FMain); }

private:
    test::TempDir m_folder;
    test::TempDir m_settings;
    test::ScriptedPrompts m_prompts;
    StartedWindows m_windows;
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void AnswerTimeDuringRun(benchmark::State& state) {
    test::SilentServer subdb;
    TricklingOpenSubtitles openSubtitles(true);
    RunningWindow window({ClientStallingOutAfter(std::chrono::seconds(2)),
                          {{"subdb", subdb.Url()}, {"opensubtitles.xml-rpc", openSubtitles.Url()}}},
                         3);
    std::vector<double> lateness;
    for (auto _ : state) {
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(TimerInterval);
        Clock::time_point last = Clock::now();
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            lateness.push_back(std::max(0.0, Milliseconds(now - last - TimerInterval)));
            last = now;
        });
        ticker.start();
        window.Download();
        // The stretch from the last firing to the run's end counts too.
        lateness.push_back(std::max(0.0, Milliseconds(Clock::now() - last - TimerInterval)));
    }
    std::sort(lateness.begin(), lateness.end());
    state.counters["longest ms"] = lateness.back();
    state.counters["p99 ms"] = lateness[lateness.size() * 99 / 100];
    state.counters["firings"] = static_cast<double>(lateness.size());
}
BENCHMARK(AnswerTimeDuringRun)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void StopDuringStalledTransfer(benchmark::State& state) {
    test::SilentServer subdb;
    TricklingOpenSubtitles openSubtitles(false);
    RunningWindow window({ClientStallingOutAfter(std::chrono::seconds(5)),
                          {{"subdb", subdb.Url()}, {"opensubtitles.xml-rpc", openSubtitles.Url()}}},
                         2);
    std::vector<double> stopToEnd;
    for (auto _ : state) {
        window.Prompts().answers = {true};
        const Clock::time_point clickDue = Clock::now() + std::chrono::milliseconds(300);
        QTimer::singleShot(std::chrono::milliseconds(300), &window.Button("GStop"),
                           [&window] { window.Button("GStop").click(); });
        window.Download();
        stopToEnd.push_back(Milliseconds(Clock::now() - clickDue));
    }
    state.counters["stop to end ms"] = *std::max_element(stopToEnd.begin(), stopToEnd.end());
}
BENCHMARK(StopDuringStalledTransfer)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
