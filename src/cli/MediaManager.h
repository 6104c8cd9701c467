#pragma once

#include <string>
#include <vector>

namespace lorvent::cli {

// What a media manager's custom script is given in its environment.
struct MediaManagerCall {
    // The manager's "Test" event: the settings are to be checked, no movie is asked for.
    bool test = false;
    // The files just imported: radarr_moviefile_path, or sonarr_episodefile_paths (joined by
    // "|"), else sonarr_episodefile_path.
    std::vector<std::string> paths;
};

// What the environment of this process holds of a media manager's call.
MediaManagerCall MediaManagerFromEnvironment();

} // namespace lorvent::cli
