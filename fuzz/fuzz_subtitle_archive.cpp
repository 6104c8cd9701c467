// Arbitrary bytes as a downloaded subtitle archive, unpacked and renamed beside a movie.
// Refusing the archive is fine; writing outside the movie's folder, touching the movie or
// a file already there under the movie's subtitle name, or leaving a half-written file
// are findings.
#include "opensubtitles/SearchAndDownload.h"
#include "opensubtitles/SubtitleArchive.h"
#include "platform/AtomicFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const fs::path& Sandbox() {
    static const fs::path sandbox = [] {
        std::string pattern = (fs::temp_directory_path() / "lorvent-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return fs::path(pattern);
    }();
    return sandbox;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path folder = Sandbox() / "movies";
    fs::remove_all(Sandbox());
    fs::create_directories(folder);
    const fs::path movie = folder / "Heat.mkv";
    Write(movie, "movie");
    Write(folder / "Heat.srt", "older subtitle");
    Write(Sandbox() / "outside.srt", "outside");

    const std::string_view archive(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"Heat.1995.srt", "sub/../../outside.srt", "a.txt"}) {
        try {
            lorvent::InstallSubtitle(archive, movie, 0, name);
        } catch (const lorvent::SubtitleArchiveError&) {
        } catch (const lorvent::FileWriteError&) {
        }
    }

    if (Read(movie) != "movie" || Read(folder / "Heat.srt") != "older subtitle" ||
        Read(Sandbox() / "outside.srt") != "outside")
        std::abort();
    for (const auto& entry : fs::directory_iterator(Sandbox()))
        if (entry.path() != folder && entry.path() != Sandbox() / "outside.srt")
            std::abort();
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(".part") || !entry.is_regular_file())
            std::abort();
    return 0;
}
