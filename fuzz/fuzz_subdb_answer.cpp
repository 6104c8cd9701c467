// Arbitrary bytes as the body of a SubDB answer: one that can be a subtitle is stored
// beside a movie exactly as received.
#include "sources/SubtitleInstaller.h"
#include "subdb/SubDBClient.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>

namespace {

const std::filesystem::path& MovieFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lorvent-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string answer(reinterpret_cast<const char*>(data), size);
    if (!lorvent::subdb::CanBeSubtitle(answer))
        return 0;
    const auto movie = MovieFolder() / "movie.avi";
    const auto savedAt = lorvent::InstallSubtitle(movie, 0, {answer, ".sub", {}}, true);
    if (savedAt != MovieFolder() / "movie.sub")
        std::abort();
    std::ifstream saved(*savedAt, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
    if (bytes != answer)
        std::abort();
    // Nothing but the subtitle may be left beside the movie.
    if (std::distance(std::filesystem::directory_iterator(MovieFolder()), {}) != 1)
        std::abort();
    return 0;
}
