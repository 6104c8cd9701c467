#pragma once

#include "Opensubtitlesapi.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lorvent {

struct SearchAndDownloadResult {
    // Results the service listed; 0 when the answer's status was not "200 OK" or the
    // movie could not be read. Counted before any download.
    int resultCount = 0;
    std::string zipLink;          // the last "ZipDownloadLink" read
    std::string subtitleFileName; // the last "SubFileName" read
};

// Searches OpenSubtitles for the movie's subtitles in one language and installs the first
// result that has an archive (every result when `allSubtitles` is set) beside the movie:
// the subtitle is unpacked into the movie's folder and renamed after the movie, the result
// at list position k (from 0) with "(k+1)" after the base name from the second on. A name
// already taken is never replaced: the subtitle then keeps its name from the archive, or is
// dropped when that is taken too.
//
// `repaint` is called after each installed subtitle; `showMessage` gets the message for
// an answer whose status is not "200 OK". Errors of the answer's model, the download and
// the archive (XmlAnswerError, HttpError, SubtitleArchiveError, FileWriteError) leave the
// call; subtitles installed before stay.
SearchAndDownloadResult
SearchAndDownload(const OpenSubtitlesApi& api, std::string_view token,
                  const std::filesystem::path& moviePath, std::string_view language,
                  bool allSubtitles, const std::function<void()>& repaint,
                  const std::function<void(const std::string&)>& showMessage);

// Unpacks the member named `subtitleFileName` from a downloaded archive into a new file in
// the movie's folder named after the movie, with "(position+1)" from the second result on;
// when that name is taken, under the last component of the member's stored name; when both
// are taken, nowhere. No file already in the folder is ever replaced. Raises
// SubtitleArchiveError or FileWriteError.
void InstallSubtitle(std::string_view archive, const std::filesystem::path& moviePath, int position,
                     std::string_view subtitleFileName);

} // namespace lorvent
