#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The answers of Gestdown's REST API, read with QJsonDocument into plain structs: only the
// members Lorvent uses.
namespace lorvent::gestdown {

// An answer that is not JSON, or lacks what the search needs. The message is meant for the
// user.
class GestdownAnswerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A show the service knows, as its show search names it.
struct GestdownShow {
    std::string id; // the service's own id, which the subtitle search takes
    std::string name;
};

struct GestdownSubtitle {
    // The release the subtitle was timed to: a release group ("KILLERS") or a source
    // ("WEB-DL"), as the uploader named it.
    std::string version;
    bool completed = false; // a translation still under way is not
    bool hearingImpaired = false;
    std::string downloadUri; // a path on the service
    std::int64_t downloadCount = 0;
};

// What the subtitle search found for one episode in one language.
struct GestdownEpisode {
    std::string show;
    std::optional<int> season;
    std::optional<int> number;
    std::vector<GestdownSubtitle> subtitles;
};

// Reads the answer of a show search (`{"shows": [...]}`).
std::vector<GestdownShow> ParseShows(std::string_view body);
// Reads the answer of a subtitle search (`{"matchingSubtitles": [...], "episode": {...}}`).
GestdownEpisode ParseEpisode(std::string_view body);

} // namespace lorvent::gestdown
