/*
 * Gathers the imported files' paths from environment variables, the radarr one before the sonarr
 * ones; a test event returns at once with no paths.
 */
#include "MediaManager.h"

#include <cstdlib>
#include <string_view>

namespace lorvent::cli {
namespace {

// An unset variable and an empty one look the same to the callers.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

MediaManagerCall MediaManagerFromEnvironment() {
    MediaManagerCall call;
    call.test = Variable("radarr_eventtype") == "Test" || Variable("sonarr_eventtype") == "Test";
    if (call.test)
        return call;
    if (const std::string movie = Variable("radarr_moviefile_path"); !movie.empty())
        call.paths.push_back(movie);
    // A view into one of the two strings below, which must outlive the loop.
    std::string_view episodes;
    const std::string joined = Variable("sonarr_episodefile_paths");
    const std::string single = Variable("sonarr_episodefile_path");
    episodes = joined.empty() ? std::string_view(single) : std::string_view(joined);
    while (!episodes.empty()) {
        const std::size_t bar = episodes.find('|');
        // Empty parts are dropped: "a||b" gives a and b. Without a bar, substr takes all that is
        // left.
        if (const std::string_view path = episodes.substr(0, bar); !path.empty())
            call.paths.emplace_back(path);
        episodes = bar == std::string_view::npos ? std::string_view() : episodes.substr(bar + 1);
    }
    return call;
}

} // namespace lorvent::cli
