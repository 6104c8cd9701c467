// What the history saves a run over a library whose sources found nothing: a tree of sparse
// movie files, a first run against loopback services that answer "none" at once, then a
// second run that keeps the waits, timed beside `find DIR -type f` over the same tree. The
// runs are driven as a command line drives them: the folder walked, its movies in order, a
// fixed input and a listener that counts. Prints, for each size given (10,000 and 100,000 by
// default): both runs' times, the requests each sent, what the second run read (rchar of
// /proc/self/io: reading the movies would take 128 KiB each) and its cost over `find`, the
// best of three.
#include "platform/FolderScan.h"
#include "run/AllSources.h"
#include "run/DownloadRun.h"
#include "run/MovieReport.h"
#include "run/RunInput.h"
#include "support/FakeRestService.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace lorvent;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// `count` sparse movies of a little over 1 GiB, 100 to a folder, each with a few bytes of
// its own at its start so that each is a movie of its own.
void MakeTree(const fs::path& root, int count) {
    for (int i = 0; i < count; ++i) {
        const fs::path folder = root / ("Folder " + std::to_string(i / 100));
        if (i % 100 == 0)
            fs::create_directories(folder);
        const fs::path movie = folder / ("Movie " + std::to_string(i) + ".mkv");
        const int fd = ::open(movie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string head = "movie #" + std::to_string(i);
        if (fd < 0 || ::pwrite(fd, head.data(), head.size(), 0) < 0 ||
            ::ftruncate(fd, (off_t{1} << 30) + i) != 0) {
            std::perror(movie.c_str());
            std::exit(1);
        }
        ::close(fd);
    }
}

std::vector<fs::path> WalkForMovies(const fs::path& root) {
    std::vector<std::string> files;
    CollectFolderFiles(
        root, [](std::string_view name) { return name.ends_with(".mkv"); }, files);
    std::sort(files.begin(), files.end());
    return {files.begin(), files.end()};
}

struct LibraryInput : RunInput {
    std::vector<fs::path> movies;
    ServiceChoices choices;

    int MovieCount() const override { return static_cast<int>(movies.size()); }
    fs::path MoviePath(int index) const override { return movies[static_cast<std::size_t>(index)]; }
    std::vector<LanguageCode> Languages() const override {
        return {LanguageCode("HRV"), LanguageCode("ENG")};
    }
    bool AllSubtitles() const override { return false; }
    ServiceChoices Choices() const override { return choices; }
    bool KeepsWaits() const override { return true; }
    bool IsStopRequested() const override { return false; }
};

struct CountingListener : RunListener {
    int done = 0, skipped = 0, notices = 0;
    void MovieReported(int, const MovieReport& report) override {
        skipped += report.SkippedForWaiting() ? 1 : 0;
    }
    void MovieDone(int) override { ++done; }
    void Notice(const Phrase& text, NoticeTone) override {
        ++notices;
        std::fprintf(stderr, "notice: %s\n", text.English().c_str());
    }
};

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// What this process has read through read() and its kind so far.
long long BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return -1;
}

double FindSeconds(const fs::path& root) {
    const std::string command = "find '" + root.string() + "' -type f > /dev/null";
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const Clock::time_point start = Clock::now();
        if (std::system(command.c_str()) != 0)
            std::exit(1);
        best = std::min(best, Seconds(Clock::now() - start));
    }
    return best;
}

void Measure(int count) {
    test::TempDir folder;
    MakeTree(folder / "library", count);
    test::LoopbackServer subdb;
    subdb.Http().Get("/", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    test::FakeRestService rest;
    SourceEnvironment environment{
        HttpClient(), {{"subdb", subdb.Url()}, {"opensubtitles.rest", rest.Endpoint()}}};
    const HistorySetup history{folder / "state" / "lorvent" / "history.sqlite"};

    const auto run = [&](double& seconds, std::size_t& requests, long long& read) {
        const std::size_t before = subdb.Requests().size() + rest.Requests().size();
        const long long readBefore = BytesRead();
        const Clock::time_point start = Clock::now();
        LibraryInput input;
        input.movies = WalkForMovies(folder / "library");
        input.choices.sources["opensubtitles"] = {{"Protocol", "rest"},
                                                  {"ApiKey", test::FakeRestService::ApiKey}};
        input.choices.searchByName = false;
        CountingListener listener;
        DownloadRun(input, listener, AllSources(), environment, history).Execute();
        seconds = Seconds(Clock::now() - start);
        read = BytesRead() - readBefore;
        requests = subdb.Requests().size() + rest.Requests().size() - before;
        if (listener.done != count || listener.notices != 0) {
            std::fprintf(stderr, "%d movies done of %d\n", listener.done, count);
            std::exit(1);
        }
        return listener.skipped;
    };
    double first = 0, second = 0;
    std::size_t firstRequests = 0, secondRequests = 0;
    long long firstRead = 0, secondRead = 0;
    run(first, firstRequests, firstRead);
    // The machine is shared: the best of three second runs, each beside the best of three
    // finds, so that a busy moment weighs on neither.
    double find = FindSeconds(folder / "library");
    second = 1e9;
    int skipped = 0;
    for (int i = 0; i < 3; ++i) {
        double seconds = 0;
        skipped = run(seconds, secondRequests, secondRead);
        second = std::min(second, seconds);
        find = std::min(find, FindSeconds(folder / "library"));
    }
    std::printf("%7d movies: first run %.2f s, %zu requests; second run %.3f s, %zu requests, "
                "%d skipped, %.1f KiB read; find %.3f s; second run over find %.3f s, "
                "%.4f ms a movie\n",
                count, first, firstRequests, second, secondRequests, skipped,
                static_cast<double>(secondRead) / 1024, find, second - find,
                (second - find) * 1000 / count);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {10000, 100000};
    for (const int size : sizes)
        Measure(size);
}
