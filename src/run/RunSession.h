#pragma once

#include "opensubtitles/OpenSubtitlesHash.h"
#include "platform/ServiceSettings.h"
#include "uisupport/SettingText.h"

#include <QString>
#include <filesystem>

namespace lorvent {

// What one search of OpenSubtitles came to.
struct AttemptResult {
    // How many results count; 0 for none.
    int resultCount = 0;
    // Why the service could not be asked or its answer said no, in plain words; empty
    // when it answered.
    QString failureCause;
};

// The first line of every message about an OpenSubtitles login that failed or was refused,
// whichever protocol spoke to the service.
inline QString LogInFailedHeadline() {
    return "Cannot login to " + SettingText(settings::OpenSubtitlesLabel) + "!";
}

// The OpenSubtitles side of one download run, whichever protocol speaks to the service:
// started before the first movie, asked per movie and language, ended after the last.
class RunSession {
public:
    virtual ~RunSession() = default;
    // Returns false when the run must end at once; the user has been told why.
    virtual bool Start() = 0;
    // Searches by the movie's hash for its subtitles in `language` (the code as the
    // language dialog holds it) and installs them beside the movie.
    virtual AttemptResult Attempt(const std::filesystem::path& moviePath,
                                  const OpenSubtitlesMovieHash& hash, const QString& language) = 0;
    virtual void End() = 0;
};

} // namespace lorvent
