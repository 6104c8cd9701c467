#pragma once

#include "RunSources.h"
#include "settings/LanguageCode.h"

#include <QString>
#include <filesystem>
#include <vector>

namespace lorvent {

class MovieReport;
class RunWindow;
class SubtitlesBeside;
struct DownloadResult;
struct MovieKeys;

// One click on "Download Subtitles": walks the movie list from the top and, for each movie,
// asks every source in its order for the primary language, and all of them again for the
// secondary language only when none served the primary one. Subtitles are written beside
// the movies; the Found column tells what came from where, and the tooltip of each Found
// cell what each source said.
//
// Everything happens on the caller's thread. Window messages are let through after a movie
// that went through every step, and while a request or a pause between requests waits (see
// TransferWatch), so that the window answers throughout. Stop, once confirmed, ends a waiting
// request of the item loop at once; the run then ends as at a stop check between steps. The
// movie under way is followed through the list while its requests let messages through: a
// drop or a sort may move it, and nothing may remove it (IsWorkingOnMovie). A failure that
// reaches the whole run ends it where it happens, told with the service's headline and its
// cause; Stop is then disabled. A source that cannot be reached is not asked
// again in the run. With the choice to skip movies that have subtitles, a movie or language
// whose subtitle already lies beside the movie is not asked for.
//
// A subtitle that a service served as its membership advertisement is not installed; once a
// run has met one, it tells the user so at its end and offers the Services dialog.
class DownloadRun {
public:
    DownloadRun(RunWindow& window, DownloadServices services);

    // Runs to the end. A call made while a run is already letting messages through does
    // nothing: a second run would log in and out under the first one's session.
    void Execute();
    bool IsRunning() const { return m_running; }
    // True while the steps of a movie are under way: the window removes no entry then, as
    // the run writes to the movie's entry when its requests end.
    bool IsWorkingOnMovie() const { return m_workingOnMovie; }

private:
    // Where a movie is after the steps for one language.
    enum class MovieState { Settled, Stopped, GoOn };

    bool StartSources();
    void EndSources();
    void RunItems();
    // Returns false when the user has asked to stop. Tells what each source said in the
    // tooltip of the movie's Found cell, also when an error ends the run.
    // Leaves `index` at the row where the movie ended up.
    bool ProcessMovie(int& index);
    bool ProcessSteps(MovieReport& report);
    // `beside` holds the subtitles beside the movie when the run skips languages that have
    // one; null otherwise.
    MovieState AskForPrimary(const MovieKeys& movie, MovieReport& report,
                             const SubtitlesBeside* beside);
    MovieState AskForSecondary(const MovieKeys& movie, MovieReport& report,
                               const SubtitlesBeside* beside);
    // True, with the remaining steps reported, when a subtitle in the language of `role` lies
    // beside the movie.
    bool SkippedForSubtitleBeside(const SubtitlesBeside* beside, LanguageRole role,
                                  MovieReport& report) const;
    // What the run learnt for the user at its end: the downloads left, the advertisements.
    void TellWhatWasLearnt();
    // The details, the bar, the selection and the window messages after a movie that went
    // through every step.
    void FinishMovie(const MovieReport& report);
    // Asks source `source` for the movie in the language of `role`; true when it served it.
    bool Ask(std::size_t source, LanguageRole role, const MovieKeys& movie, MovieReport& report);
    // SearchAndDownload, after which the movie is looked up where its requests left it.
    DownloadResult SearchAndDownloadFollowing(SubtitleSource& source, const MovieKeys& movie,
                                              const LanguageCode& language,
                                              const SubtitleFileRules& rules);
    // Finds the movie under way again after messages were let through.
    void FollowMovie();
    LanguageCode Language(LanguageRole role) const;
    // Every step of the movie not reported yet was not asked, for `why`; only those of
    // language `only` when it is given.
    void ReportNotAsked(MovieReport& report, const QString& why,
                        std::optional<LanguageRole> only = std::nullopt) const;
    // The primary language's steps not reported yet were not asked, for `why`: with the
    // language in the names the secondary language is still wanted; without, it is not.
    void ReportPrimaryDone(MovieReport& report, const QString& why) const;
    // How subtitles in the language of `role` are chosen, named and written.
    SubtitleFileRules FileRules(LanguageRole role) const;
    // True, with the remaining steps reported, when the user has confirmed Stop.
    bool StopChecked(MovieReport& report);

    RunWindow& m_window;
    DownloadServices m_services;
    std::vector<RunSource> m_sources; // of the current run
    bool m_running = false;
    bool m_inItemLoop = false; // where a confirmed Stop ends a waiting request
    bool m_workingOnMovie = false;
    // The movie under way and its row in the list.
    std::filesystem::path m_moviePath;
    int m_movieRow = 0;
    ServiceChoices m_choices;        // as chosen when the current run started
    bool m_metAdvertisement = false; // in the current run
    // The Found text of the movie's primary language, when the secondary one is asked for
    // too (with the language in the names) and joins it.
    std::optional<QString> m_primaryFound;
};

// A Found text: one blank, the code in upper case, one blank and the label in brackets.
QString LabelledFoundText(const QString& code, const QString& label);

// The question at the end of a run that met the membership advertisement of OpenSubtitles:
// what it means, and whether to open the Services dialog.
QString AdvertisementQuestion();

} // namespace lorvent
