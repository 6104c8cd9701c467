#pragma once

#include "OpenSubtitlesHash.h"
#include "Opensubtitlesapi.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lorvent {

struct SearchAndDownloadResult {
    // Results the service listed; 0 when the answer's status was not "200 OK". Counted
    // before any download.
    int resultCount = 0;
    // Why nothing could be found (a status other than "200 OK"), in plain words.
    std::optional<std::string> failureCause;
};

// Searches OpenSubtitles by the movie's hash for its subtitles in one language and installs
// the first result that has an archive (every result when `allSubtitles` is set) beside the
// movie: the subtitle is unpacked into the movie's folder and renamed after the movie, the
// result at list position k (from 0) with "(k+1)" after the base name from the second on. A
// name already taken is never replaced: the subtitle then keeps its name from the archive,
// or is dropped when that is taken too.
//
// Only the first settings::MaxInstalledResults results are ever installed.
//
// `repaint` is called after each installed subtitle; `showMessage` gets the message for
// an answer whose status is not "200 OK". A search call that failed and an answer that
// cannot be read raise ServiceFailure ("Error getting response from OpenSubtitles!" and
// the cause); errors of the download and the archive (HttpError, SubtitleArchiveError,
// FileWriteError) leave the call as they are. Subtitles installed before stay.
SearchAndDownloadResult
SearchAndDownload(const OpenSubtitlesApi& api, std::string_view token,
                  const std::filesystem::path& moviePath, const OpenSubtitlesMovieHash& hash,
                  std::string_view language, bool allSubtitles,
                  const std::function<void()>& repaint,
                  const std::function<void(const std::string&)>& showMessage);

// Unpacks the member named `subtitleFileName` from a downloaded archive into a new file in
// the movie's folder named after the movie, with "(position+1)" from the second result on;
// when that name is taken, under the last component of the member's stored name; when both
// are taken, nowhere. No file already in the folder is ever replaced. Raises
// SubtitleArchiveError or FileWriteError.
void InstallSubtitle(std::string_view archive, const std::filesystem::path& moviePath, int position,
                     std::string_view subtitleFileName);

} // namespace lorvent
