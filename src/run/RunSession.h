#pragma once

#include <QString>

namespace lorvent {

// The OpenSubtitles side of one download run, whichever protocol speaks to the service:
// started before the first movie, asked per movie and language, ended after the last.
class RunSession {
public:
    virtual ~RunSession() = default;
    // Returns false when the run must end at once; the user has been told why.
    virtual bool Start() = 0;
    // Searches for the movie's subtitles in `language` (the code as the language dialog
    // holds it) and installs them beside the movie; returns how many results count.
    virtual int Attempt(const QString& moviePath, const QString& language) = 0;
    virtual void End() = 0;
};

} // namespace lorvent
