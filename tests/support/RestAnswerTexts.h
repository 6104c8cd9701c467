#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace lorvent::test {

// Answers of the OpenSubtitles REST service as its documentation shows them: the same
// members in the same order, with the same types, null where the service may send null.
// The values are made up.

// One result of a search, reduced to what tells results apart.
struct RestResult {
    std::int64_t fileId = 0;
    std::string fileName; // of its only file; a result with fileId 0 has no file
    bool moviehashMatch = true;
    std::string language = "en";
    std::string release = "Heat.1995.1080p";
    int downloadCount = 1520;
    // The movie's title, or the show's of an episode (one with a season and an episode).
    std::string title = "Heat";
    int year = 1995;
    int season = 0;
    int episode = 0;
    bool machineTranslated = false;
    bool hearingImpaired = false;
    bool foreignPartsOnly = false;
    double fps = 23.976; // the frame rate it is timed for
    // The file's name in the download's answer, where it is not `fileName`: the service's
    // searches often give names without an extension ("Heat.1995.XviD-FQM.en"), its downloads
    // the name of the file served ("Heat.1995.XviD-FQM.en.srt").
    std::string servedName = {};
};

std::string JsonText(const std::string& text); // quoted, with JSON escapes

std::string RestLoginAnswer(const std::string& token, const std::string& baseUrl,
                            int allowedDownloads);
std::string RestUserInfoAnswer(int allowedDownloads, int downloadsCount, int remaining);
std::string RestSearchAnswer(const std::vector<RestResult>& results);
std::string RestDownloadAnswer(const std::string& link, const std::string& fileName, int requests,
                               int remaining);
// The answer of a download refused for the quota (status 406).
std::string RestQuotaAnswer(int requests);
// An error answer: a message and the status.
std::string RestErrorAnswer(const std::string& message, int status);
std::string RestLogoutAnswer();
// The subtitle formats the service converts to.
std::string RestFormatsAnswer();

// When the fake service's quota renews, as it says in reset_time_utc.
inline constexpr const char* RestQuotaResetUtc = "2026-12-17T00:00:00.000Z";
inline std::chrono::system_clock::time_point RenewalTime() {
    using namespace std::chrono;
    return sys_days(year(2026) / December / 17);
}

} // namespace lorvent::test
