#pragma once

#include "RestErrors.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The answers of the OpenSubtitles REST service, read with QJsonDocument into plain
// structs. Only the members Lorvent uses are read; members it does not use may be
// anything, null included. A body that is not JSON, or lacks a member that is used,
// raises RestAnswerError.
namespace lorvent::rest {

struct LoginAnswer {
    std::string token;
    std::string baseUrl;      // the host to use from now on; empty when not given
    int allowedDownloads = 0; // per period, for this account
};

// What the service says about the logged-in account.
struct AccountInfo {
    int allowedDownloads = 0;
    int remainingDownloads = 0;
};

struct SubtitleFile {
    std::int64_t fileId = 0;
    std::string fileName;
};

// What a result says of its subtitle and of the movie or episode it was made for; the release
// is read only to score results found by name. A member that is absent, null or of another
// type reads as unknown (false for a flag).
struct SubtitleRelease {
    std::string release; // the release name the uploader gave
    std::optional<double> fps;
    std::int64_t downloadCount = 0;
    bool aiTranslated = false;
    bool machineTranslated = false;
    bool hearingImpaired = false;
    bool foreignPartsOnly = false;
    std::string featureTitle; // the movie's, or the episode's own
    std::string parentTitle;  // the show's, for an episode
    std::optional<int> year;
    std::optional<int> seasonNumber;
    std::optional<int> episodeNumber;
};

struct SubtitleResult {
    // Whether the subtitle was found by the movie's hash; others are guesses by name.
    bool moviehashMatch = false;
    std::vector<SubtitleFile> files;
    SubtitleRelease made;
};

struct DownloadAnswer {
    std::string link;
    std::string fileName;
    DownloadQuota quota;
};

LoginAnswer ParseLoginAnswer(std::string_view body);
AccountInfo ParseUserInfoAnswer(std::string_view body);
// Checks that the answer is the service's list of subtitle formats; nothing of it is used.
void ParseFormatsAnswer(std::string_view body);
// The results of the page, in the service's order.
std::vector<SubtitleResult> ParseSearchAnswer(std::string_view body);
DownloadAnswer ParseDownloadAnswer(std::string_view body);
// The quota of a refused download; empty when the body does not give it.
std::optional<QuotaReport> ParseQuota(std::string_view body);
// The "message" of an error answer, or the first of its "errors"; empty when the body is
// no JSON object with either.
std::string ErrorMessage(std::string_view body);

} // namespace lorvent::rest
