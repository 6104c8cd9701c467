/*
 * Builds the JSON bodies of a subtitle REST service as text, for fake servers and parser tests to
 * hand out. The values a test cares about come in as arguments or in a RestResult, and the
 * remaining fields are fixed. A search answer is put together from the inside out: FeatureText()
 * describes the movie or episode, ResultText() wraps it with the subtitle's own fields, and
 * RestSearchAnswer() joins the results. Text that comes from the caller goes through JsonText(),
 * so quotes in a title cannot break the JSON.
 */
#include "RestAnswerTexts.h"

#include <cstdio>

namespace lorvent::test {

// Returns the text with its surrounding quotes, so callers insert it as a complete JSON value.
// Empty text gives a pair of quotes.
std::string JsonText(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            // The cast keeps bytes from 0x80 up out of this branch: where char is signed they
            // would be negative and count as control characters. UTF-8 text thus passes through
            // unchanged.
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// The base URL is the caller's, so a test can send the client on to a server of its own after the
// login.
std::string RestLoginAnswer(const std::string& token, const std::string& baseUrl,
                            int allowedDownloads) {
    return "{\"user\":{\"allowed_translations\":1,\"allowed_downloads\":" +
           std::to_string(allowedDownloads) +
           ",\"level\":\"Sub leecher\",\"user_id\":402817,\"ext_installed\":false,\"vip\":false},"
           "\"base_url\":" +
           JsonText(baseUrl) + ",\"token\":" + JsonText(token) + ",\"status\":200}";
}

// The three counts are written as given and not checked against each other, so a test can pair any
// used and remaining numbers.
std::string RestUserInfoAnswer(int allowedDownloads, int downloadsCount, int remaining) {
    return "{\"data\":{\"allowed_downloads\":" + std::to_string(allowedDownloads) +
           ",\"level\":\"Sub leecher\",\"user_id\":402817,\"ext_installed\":false,"
           "\"vip\":false,\"downloads_count\":" +
           std::to_string(downloadsCount) +
           ",\"remaining_downloads\":" + std::to_string(remaining) + "}}";
}

namespace {

// The movie, or the episode, that a result's subtitle was made for.
std::string FeatureText(const RestResult& result) {
    const std::string year = std::to_string(result.year);
    // The episode number alone decides: 0 means a movie, whatever the season says. A movie's
    // movie_name is built from year and title, as in "1995 - Heat".
    if (result.episode == 0)
        return "{\"feature_id\":51172,\"feature_type\":\"Movie\",\"year\":" + year +
               ",\"title\":" + JsonText(result.title) +
               ",\"movie_name\":" + JsonText(year + " - " + result.title) +
               ",\"imdb_id\":113277,\"tmdb_id\":949}";
    // For an episode, result.title is the show's name: it goes into parent_title and the front of
    // movie_name, while the episode's own title is fixed.
    return "{\"feature_id\":60311,\"feature_type\":\"Episode\",\"year\":" + year +
           ",\"title\":\"The Episode\",\"movie_name\":" +
           JsonText(result.title + " - The Episode") +
           ",\"imdb_id\":664521,\"tmdb_id\":397302,"
           "\"season_number\":" +
           std::to_string(result.season) + ",\"episode_number\":" + std::to_string(result.episode) +
           ",\"parent_imdb_id\":386676,\"parent_title\":" + JsonText(result.title) +
           ",\"parent_tmdb_id\":2316,\"parent_feature_id\":9371}";
}

// With %g there are no trailing zeros: 25.0 is written as 25 and 23.976 as 23.976. It keeps six
// significant digits.
std::string NumberText(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

std::string ResultText(const RestResult& result, size_t index) {
    // Made from the position in the list, so ids differ within one answer: the third result gets
    // 7301002. The same position gets the same id in another answer.
    const std::string id = std::to_string(7301000 + index);
    // A file id of 0 stands for a subtitle without files, which gives an empty array; the file
    // name is then left out too.
    const std::string files =
        result.fileId == 0
            ? "[]"
            : "[{\"file_id\":" + std::to_string(result.fileId) +
                  ",\"cd_number\":1,\"file_name\":" + JsonText(result.fileName) + "}]";
    return "{\"id\":\"" + id +
           "\",\"type\":\"subtitle\",\"attributes\":{"
           "\"subtitle_id\":\"" +
           id + "\",\"language\":" + JsonText(result.language) +
           ",\"download_count\":" + std::to_string(result.downloadCount) +
           ",\"new_download_count\":18,\"hearing_impaired\":" +
           (result.hearingImpaired ? "true" : "false") +
           ",\"hd\":true,\"fps\":" + NumberText(result.fps) +
           ",\"votes\":2,\"ratings\":6.5,\"from_trusted\":false,"
           "\"foreign_parts_only\":" +
           (result.foreignPartsOnly ? "true" : "false") +
           ",\"upload_date\":\"2019-03-02T11:04:51Z\","
           "\"ai_translated\":false,\"nb_cd\":1,\"slug\":\"1995-heat\","
           "\"machine_translated\":" +
           (result.machineTranslated ? "true" : "false") +
           ",\"release\":" + JsonText(result.release) +
           ",\"comments\":null,"
           "\"legacy_subtitle_id\":null,\"legacy_uploader_id\":null,"
           "\"uploader\":{\"uploader_id\":null,\"name\":\"anonymous\",\"rank\":\"anonymous\"},"
           "\"feature_details\":" +
           FeatureText(result) +
           ","
           "\"url\":\"https://www.opensubtitles.com/en/subtitles/heat\","
           "\"related_links\":[{\"label\":\"All subtitles for Heat\","
           "\"url\":\"https://www.opensubtitles.com/en/movies/1995-heat\",\"img_url\":null}],"
           "\"files\":" +
           files + ",\"moviehash_match\":" + (result.moviehashMatch ? "true" : "false") + "}}";
}

} // namespace

// The answer is one single page, with total_count taken from the list. An empty list gives a count
// of 0 and an empty data array.
std::string RestSearchAnswer(const std::vector<RestResult>& results) {
    std::string data;
    for (size_t i = 0; i < results.size(); ++i)
        data += (i == 0 ? "" : ",") + ResultText(results[i], i);
    const std::string count = std::to_string(results.size());
    return "{\"total_pages\":1,\"total_count\":" + count +
           ",\"per_page\":60,\"page\":1,\"data\":[" + data + "]}";
}

// Both counts come from the caller, while the message and reset time are the same fixed texts in
// each answer.
std::string RestDownloadAnswer(const std::string& link, const std::string& fileName, int requests,
                               int remaining) {
    return "{\"link\":" + JsonText(link) + ",\"file_name\":" + JsonText(fileName) +
           ",\"requests\":" + std::to_string(requests) +
           ",\"remaining\":" + std::to_string(remaining) +
           ",\"message\":\"Your quota renews in 3 hours and 10 minutes.\","
           "\"reset_time\":\"3 hours and 10 minutes\",\"reset_time_utc\":\"" +
           RestQuotaResetUtc + "\"}";
}

// The answer once the quota is used up: remaining is fixed at 0 and there is no link or file name.
// The request count appears twice, as a number and inside the message.
std::string RestQuotaAnswer(int requests) {
    return "{\"requests\":" + std::to_string(requests) + ",\"remaining\":0,\"message\":\"All " +
           std::to_string(requests) +
           " downloads of this period are used; the quota renews in 3 hours and 10 minutes.\","
           "\"reset_time\":\"3 hours and 10 minutes\",\"reset_time_utc\":\"" +
           RestQuotaResetUtc + "\"}";
}

// The status here is only a field of the body; the HTTP status is for the server that sends it to
// set.
std::string RestErrorAnswer(const std::string& message, int status) {
    return "{\"message\":" + JsonText(message) + ",\"status\":" + std::to_string(status) + "}";
}

// A logout answer has the same message and status shape as an error, so it is built by the same
// function with 200.
std::string RestLogoutAnswer() {
    return RestErrorAnswer("The token is destroyed", 200);
}

std::string RestFormatsAnswer() {
    return R"({"data":{"output_formats":["ass","copy","mpl","sami","srt","ssa","sub","vtt"]}})";
}

} // namespace lorvent::test
