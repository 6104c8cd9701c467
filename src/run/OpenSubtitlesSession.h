#pragma once

#include "RunSession.h"
#include "opensubtitles/Opensubtitlesapi.h"

#include <QString>
#include <filesystem>
#include <string>

namespace lorvent {

class RunWindow;

// The OpenSubtitles side of one download run over XML-RPC: an anonymous login before the first
// movie, one search (and download) per movie and language, and a logout at the end.
class OpenSubtitlesSession : public RunSession {
public:
    OpenSubtitlesSession(const OpenSubtitlesApi& api, RunWindow& window);

    // Logs in. When the service refuses, tells the user and returns false. A call that
    // failed and an answer that cannot be read raise ServiceFailure ("Cannot login to
    // OpenSubtitles!" and the cause).
    bool Start() override;
    // Searches for the movie's subtitles in `language` (sent as given) and installs them
    // beside the movie.
    AttemptResult Attempt(const std::filesystem::path& moviePath,
                          const OpenSubtitlesMovieHash& hash, const QString& language) override;
    // Logs out; the answer is not read.
    void End() override;

private:
    const OpenSubtitlesApi& m_api;
    RunWindow& m_window;
    std::string m_token;
};

} // namespace lorvent
