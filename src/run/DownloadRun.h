#pragma once

#include "ServiceChoices.h"
#include "opensubtitles/Opensubtitlesapi.h"
#include "opensubtitles/rest/RestClient.h"
#include "subdb/SubDBClient.h"

#include <QString>

namespace lorvent {

class MovieReport;
class RunSession;
class RunWindow;

// The services a run asks, reached through their endpoints: OpenSubtitles through its
// XML-RPC or its REST API, as the user chooses.
struct DownloadServices {
    SubDBClient subdb = SubDBClient();
    OpenSubtitlesApi openSubtitles = OpenSubtitlesApi();
    HttpClient restHttp = HttpClient();
    RestClientSettings rest = RestClientSettings();
};

// One click on "Download Subtitles": walks the movie list from the top and, for each
// movie, asks SubDB and then OpenSubtitles for the primary language, and both again for
// the secondary language only when neither served the primary one. Subtitles are written
// beside the movies; the Found column tells what came from where.
//
// Everything happens on the caller's thread. Window messages are let through only after a
// movie that went through every step, which is also when a click on Stop is noticed.
// Errors are not caught: they end the run where they happen, and Stop is disabled.
class DownloadRun {
public:
    DownloadRun(RunWindow& window, DownloadServices services);

    // Runs to the end. A call made while a run is already letting messages through does
    // nothing: a second run would log in and out under the first one's session.
    void Execute();
    bool IsRunning() const { return m_running; }

private:
    void RunItems(RunSession& session);
    // Returns false when the user has asked to stop. Tells what each service said in the
    // tooltip of the movie's Found cell, also when an error ends the run.
    bool ProcessMovie(int index, RunSession& session);
    bool ProcessSteps(int index, RunSession& session, MovieReport& report);
    // Every step of the movie not reported yet was not asked, for `why`.
    void ReportNotAsked(MovieReport& report, const QString& why) const;
    bool StopChecked();

    RunWindow& m_window;
    DownloadServices m_services;
    ServiceChoices m_choices; // of the current run
    bool m_running = false;
};

// A Found text: one blank, the code in upper case, one blank and the label in brackets.
QString LabelledFoundText(const QString& code, const QString& label);

} // namespace lorvent
