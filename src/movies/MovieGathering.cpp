/*
 * Gathers movie paths from folders and single items, and puts path lists into one order. The
 * collectors only append, in the order they come upon the movies. Sorting and dropping repeats is
 * left to SortMoviePaths, which works on the whole list at once.
 */
#include "MovieGathering.h"

#include "PathOrder.h"
#include "VideoExtensions.h"
#include "platform/FolderScan.h"
#include "platform/SamiFiles.h"

#include <algorithm>
#include <system_error>

namespace lorvent {

void CollectMovieFolder(const std::filesystem::path& folder, std::vector<std::string>& movies) {
    // Marks where this folder's movies start, so that the erase below neither tests nor drops
    // entries the caller already had.
    const std::size_t before = movies.size();
    // The walk offers names alone; the few video files whose bytes decide are looked at once
    // it has found them, also those of the folders listed before one that fails.
    const auto dropSubtitles = [&] {
        movies.erase(std::remove_if(movies.begin() + static_cast<std::ptrdiff_t>(before),
                                    movies.end(), IsSamiSubtitleFile),
                     movies.end());
    };
    try {
        CollectFolderFiles(folder, IsVideoFile, movies);
    } catch (const FolderListingError&) {
        dropSubtitles();
        throw;
    }
    dropSubtitles();
}

void CollectMovies(const std::vector<std::string>& items, std::vector<std::string>& movies) {
    for (const std::string& item : items) {
        std::error_code unknown;
        // With an error code passed, status does not throw: an item that cannot be examined is
        // neither file nor directory and is skipped.
        const std::filesystem::file_status status = std::filesystem::status(item, unknown);
        if (std::filesystem::is_regular_file(status)) {
            if (IsMovieFile(item))
                movies.push_back(item);
        } else if (std::filesystem::is_directory(status)) {
            CollectMovieFolder(item, movies);
        }
    }
}

bool PathLess(std::string_view left, std::string_view right) {
    const int order = ComparePaths(left, right);
    return order != 0 ? order < 0 : left < right;
}

void SortMoviePaths(std::vector<std::string>& paths) {
    std::sort(paths.begin(), paths.end(), [](const std::string& left, const std::string& right) {
        return PathLess(left, right);
    });
    // std::unique drops only neighbouring repeats, which is enough here: PathLess ties identical
    // paths alone, so sorting has put them side by side.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
}

} // namespace lorvent
