#pragma once

#include "RestClient.h"
#include "opensubtitles/OpenSubtitlesHash.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace lorvent {

struct RestSearchOutcome {
    // Results found by the movie's hash.
    int resultCount = 0;
    int installed = 0;
    // Set when a download was refused for the quota; nothing more was downloaded then.
    std::optional<DownloadQuota> quotaReached;
};

// Searches the REST service for the movie's subtitles by the movie's hash in one language
// (the service's code) and installs the first result found by the hash (every one when
// `allSubtitles` is set) beside the movie, named as SubtitleTargetPath says with the
// result's position among those found by the hash. Results the service only guessed by
// name do not count.
//
// `repaint` is called after each installed subtitle. Errors other than a used-up quota
// leave the call (see OpenSubtitlesRestClient, and FileWriteError); subtitles installed
// before stay.
RestSearchOutcome RestSearchAndDownload(OpenSubtitlesRestClient& client,
                                        const std::filesystem::path& moviePath,
                                        const OpenSubtitlesMovieHash& hash,
                                        std::string_view languageCode, bool allSubtitles,
                                        const std::function<void()>& repaint);

// Saves a subtitle of the result at `position` beside the movie, as a complete file and
// never over an existing one: when the target name is taken the subtitle keeps its own
// file name, and when that is taken too it is not saved. Returns where it went; empty
// when it was not saved.
std::filesystem::path SaveRestSubtitle(const std::filesystem::path& moviePath, int position,
                                       std::string_view fileName, std::string_view bytes);

} // namespace lorvent
