// libavformat beside MediaInfoLib on the same movies: what each reads of the test files
// (duration, frame rate, size, subtitle tracks), then the bytes each reads and its time per
// movie over the test files grown to real sizes (GrownMovies), the files in the page cache.
// Both read through a counter: libavformat as ContainerFactsReader does, MediaInfoLib through
// its buffer interface in 64 KiB reads at the places it asks for, as its own file reader
// does. Built only where MediaInfoLib's headers are installed.
#include "GrownMovies.h"
#include "containers/ContainerFacts.h"
#include "platform/ReadOnlyFile.h"
#include "support/TempDir.h"

#include <MediaInfo/MediaInfo.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace lorvent;
namespace fs = std::filesystem;
using Timer = std::chrono::steady_clock;
using MediaInfoLib::MediaInfo;

constexpr int Rounds = 20;

// The facts in one line, alike for both libraries.
struct Told {
    std::string text;
    std::uint64_t bytesRead = 0;
};

std::string Narrow(const MediaInfoLib::String& wide) {
    std::string narrow;
    for (const wchar_t c : wide)
        narrow += static_cast<char>(c < 128 ? c : '?');
    return narrow;
}

Told ByLibavformat(const fs::path& movie) {
    const containers::ContainerFacts read = containers::ContainerFactsReader().Read(movie);
    if (!read.facts)
        return {"nothing", read.bytesRead};
    const MovieFacts& f = *read.facts;
    char line[128];
    std::snprintf(
        line, sizeof line, "%lld ms, %.3f fps, %dx%d",
        static_cast<long long>(f.duration.value_or(std::chrono::milliseconds(-1)).count()),
        f.frameRate.value_or(0), f.width.value_or(0), f.height.value_or(0));
    std::string text = line;
    for (const InsideSubtitle& s : f.subtitles)
        text += "; " + s.codec + (s.text ? " text" : " pictures") + " [" + s.language + "]" +
                (s.forced ? " forced" : "") + (s.hearingImpaired ? " hi" : "");
    return {text, read.bytesRead};
}

Told ByMediaInfo(const fs::path& movie) {
    const ReadOnlyFile file(movie);
    const std::uint64_t size = file.Size().value_or(0);
    MediaInfo info;
    info.Open_Buffer_Init(size, 0);
    std::vector<unsigned char> buffer(64 * 1024);
    std::uint64_t position = 0;
    std::uint64_t bytesRead = 0;
    while (true) {
        const std::size_t got = file.ReadAt(buffer.data(), buffer.size(), position);
        if (got == 0)
            break;
        bytesRead += got;
        position += got;
        if (info.Open_Buffer_Continue(buffer.data(), got) & 0x08) // finished
            break;
        const ZenLib::int64u goTo = info.Open_Buffer_Continue_GoTo_Get();
        if (goTo != static_cast<ZenLib::int64u>(-1)) {
            position = goTo;
            info.Open_Buffer_Init(size, position);
        }
    }
    info.Open_Buffer_Finalize();
    const auto get = [&](MediaInfoLib::stream_t kind, std::size_t n, const wchar_t* field) {
        return Narrow(info.Get(kind, n, field));
    };
    std::string text = get(MediaInfoLib::Stream_General, 0, L"Duration") + " ms, " +
                       get(MediaInfoLib::Stream_Video, 0, L"FrameRate") + " fps, " +
                       get(MediaInfoLib::Stream_Video, 0, L"Width") + "x" +
                       get(MediaInfoLib::Stream_Video, 0, L"Height");
    for (std::size_t i = 0; i < info.Count_Get(MediaInfoLib::Stream_Text); ++i)
        text += "; " + get(MediaInfoLib::Stream_Text, i, L"Format") + " [" +
                get(MediaInfoLib::Stream_Text, i, L"Language") + "] forced " +
                get(MediaInfoLib::Stream_Text, i, L"Forced") + " hi " +
                get(MediaInfoLib::Stream_Text, i, L"HearingImpaired") +
                get(MediaInfoLib::Stream_Text, i, L"ServiceKind");
    return {text, bytesRead};
}

// Bytes read and milliseconds per read, the mean of Rounds reads.
template <typename Reader>
std::pair<std::uint64_t, double> Cost(Reader read, const fs::path& movie) {
    std::uint64_t bytes = 0;
    const Timer::time_point start = Timer::now();
    for (int i = 0; i < Rounds; ++i)
        bytes = read(movie).bytesRead;
    return {bytes,
            std::chrono::duration<double, std::milli>(Timer::now() - start).count() / Rounds};
}

} // namespace

int main() {
    const fs::path files = fs::path(LORVENT_TEST_DATA_DIR) / "containers";
    std::printf("What each reads of the test files\n");
    for (const char* name : {"text-tracks.mkv", "picture-track.mkv", "index-at-end.mp4",
                             "plain.avi", "broadcast.ts"}) {
        const Told av = ByLibavformat(files / name);
        const Told mi = ByMediaInfo(files / name);
        std::printf(
            "%s\n  libavformat  (%6llu bytes read): %s\n  MediaInfoLib (%6llu bytes read): %s\n",
            name, static_cast<unsigned long long>(av.bytesRead), av.text.c_str(),
            static_cast<unsigned long long>(mi.bytesRead), mi.text.c_str());
    }
    test::TempDir folder;
    std::printf("\nBytes read and time per movie, grown to real sizes (mean of %d)\n", Rounds);
    std::printf("%-26s %16s %12s %16s %12s\n", "container", "libavformat KiB", "ms",
                "MediaInfoLib KiB", "ms");
    for (const bench::GrownMovie& grown : bench::GrownMovies()) {
        const fs::path movie = folder / "movie";
        bench::WriteGrownMovie(movie, grown);
        const auto [avBytes, avTime] = Cost(ByLibavformat, movie);
        const auto [miBytes, miTime] = Cost(ByMediaInfo, movie);
        std::printf("%-26s %16.1f %12.3f %16.1f %12.3f\n", grown.container,
                    static_cast<double>(avBytes) / 1024, avTime,
                    static_cast<double>(miBytes) / 1024, miTime);
    }
    return 0;
}
