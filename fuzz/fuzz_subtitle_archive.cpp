// Arbitrary bytes as a downloaded subtitle archive, unpacked and renamed beside a movie, by
// the member names OpenSubtitles gives and as SubDL's are taken (the first subtitle).
// Refusing the archive is fine; writing outside the movie's folder, changing or removing
// any file that was already in it (the movie, its subtitles, unrelated files), or leaving
// a half-written file are findings.
#include "platform/AtomicFile.h"
#include "platform/ServiceSettings.h"
#include "sources/SubtitleArchive.h"
#include "sources/SubtitleExtensions.h"
#include "sources/SubtitleInstaller.h"
#include "sources/SubtitleTarget.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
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

// The files already in the movie's folder before the archive arrives; member names of the
// seeds and of the names below collide with each of them.
const std::map<std::string, std::string> ExistingFiles = {
    {"Heat.mkv", "movie"},
    {"Heat.srt", "older subtitle"},
    {"Heat.1995.srt", "older download"},
    {"notes.txt", "the user's notes"},
    {"Other.srt", "another movie's subtitle"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path folder = Sandbox() / "movies";
    fs::remove_all(Sandbox());
    fs::create_directories(folder);
    for (const auto& [name, bytes] : ExistingFiles)
        Write(folder / name, bytes);
    Write(Sandbox() / "outside.srt", "outside");
    const fs::path movie = folder / "Heat.mkv";

    const std::string_view archive(reinterpret_cast<const char*>(data), size);
    int position = 0;
    for (const char* name :
         {"Heat.1995.srt", "sub/../../outside.srt", "a.txt", "notes.txt", "Other.srt"}) {
        try {
            const lorvent::ArchiveMember member =
                lorvent::ReadArchiveMember(archive, name, lorvent::fixed::MaxSubtitleFileBytes);
            lorvent::InstallSubtitle(movie, position++ % 2, {member.bytes, name, member.storedName},
                                     false);
        } catch (const lorvent::SubtitleArchiveError&) {
        } catch (const lorvent::FileWriteError&) {
        }
    }
    // SubDL's way: the first member with a subtitle's extension, named as it is stored.
    try {
        if (const std::optional<lorvent::ArchiveMember> member = lorvent::ReadFirstArchiveMember(
                archive, lorvent::HasSubtitleExtension, lorvent::fixed::MaxSubtitleFileBytes)) {
            const std::string name(lorvent::LastComponent(member->storedName));
            lorvent::InstallSubtitle(movie, 0, {member->bytes, name, name}, false);
        }
    } catch (const lorvent::SubtitleArchiveError&) {
    } catch (const lorvent::FileWriteError&) {
    }

    for (const auto& [name, bytes] : ExistingFiles)
        if (Read(folder / name) != bytes)
            std::abort();
    if (Read(Sandbox() / "outside.srt") != "outside")
        std::abort();
    for (const auto& entry : fs::directory_iterator(Sandbox()))
        if (entry.path() != folder && entry.path() != Sandbox() / "outside.srt")
            std::abort();
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(".part") || !entry.is_regular_file())
            std::abort();
    return 0;
}
