#pragma once

#include "HistorySetup.h"
#include "MovieReport.h"
#include "RunListener.h"
#include "RunSources.h"
#include "settings/LanguageCode.h"
#include "sources/SourceDescription.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace lorvent {

class RunHistory;
class RunInput;
class RunListener;
class SubtitlesBeside;
struct DownloadResult;
struct MovieKeys;

// One download run: walks the movies of its input from the top and, for each movie, asks
// every source in its order for the first language, and all of them again for each next
// language only when none served the ones before. Subtitles are written beside the movies;
// the listener is told the Found text of each movie and what each source said.
//
// Everything happens on the caller's thread, which runs no event loop for it: a face with a
// window runs it on a thread of its own (RunThread). The listener is told after each movie that
// went through every step. A stop asked for ends a waiting request of the walk over the movies
// at once; the run then ends as at a stop check between steps. One asked for while the
// sessions start ends the start at once, and the sessions opened before it end. The movies,
// languages and choices are read from the input when the run starts; a movie withdrawn from
// the input before its turn is passed over. A failure that reaches the whole run ends it where
// it happens, told with the service's headline and its cause. A source that cannot be reached is
// not asked again in the run. With the choice to skip movies that have subtitles, a movie or
// language whose subtitle already lies beside the movie, or inside it as a text track tagged
// with the language, is not asked for. With the choice to check how subtitles fit, one found
// by name that does not fit the movie's length is passed over for the next result; with the
// choice to convert frame rates, one timed for another rate than the movie's is converted by a
// source that can and passed over by the others.
//
// A run remembers in its history (RunHistory): a movie whose file has not changed is not read
// again, and every answer of a source is kept when the movie is done. When the input keeps
// the waits, a source that found nothing for the movie and language lately is not asked until
// its wait is over; a movie whose every source waits is reported as skipped for waiting.
class DownloadRun {
public:
    // `catalogue` holds the sources a run may ask, made with `environment`, whose notices are
    // the listener's. Each run opens the history `history` names, if any.
    DownloadRun(RunInput& input, RunListener& listener, const SourceCatalogue& catalogue,
                SourceEnvironment environment = {}, HistorySetup history = {});
    ~DownloadRun();

    // Runs to the end. A call made while a run is already under way does nothing: a second
    // run would log in and out under the first one's session.
    void Execute();
    bool IsRunning() const { return m_running; }

private:
    // Where a movie is after the steps for one language: settled early, without the end of a
    // movie; served by the last source, which ends the movie as usual; stopped; or not served.
    enum class MovieState { Settled, ServedLast, Stopped, GoOn };

    RunEnd Run();
    // Opens the sessions of the sources the run asks; false when one refused and the run ends.
    bool StartSources();
    // Opens the session of `slot`; false when the source refused it and the run ends. A
    // source whose session cannot be had is out of the run when another source the user
    // chose goes on without it; otherwise its failure ends the run.
    bool StartSession(RunSource& slot);
    bool OthersGoOnWithout(const RunSource& slot) const;
    void EndSources();
    RunEnd RunItems();
    // Returns false when the user has asked to stop. Tells what each source said, also when
    // an error ends the run.
    bool ProcessMovie(int index);
    bool ProcessSteps(MovieReport& report);
    // `beside` holds the subtitles beside the movie when the run skips languages that have
    // one; null otherwise.
    MovieState AskForFirst(const MovieKeys& movie, MovieReport& report,
                           const SubtitlesBeside* beside);
    MovieState AskForNext(std::size_t language, const MovieKeys& movie, MovieReport& report,
                          const SubtitlesBeside* beside);
    // Why the language at `language` is not asked for when the run skips languages a movie
    // has: a subtitle file of it lies beside the movie, or a text track of it inside; empty
    // when neither does, or the run skips none (`beside` is null).
    std::optional<Phrase> PresentSubtitle(const SubtitlesBeside* beside, const MovieKeys& movie,
                                          std::size_t language) const;
    // True, with the remaining steps reported, when PresentSubtitle() tells why.
    bool SkippedForSubtitlePresent(const SubtitlesBeside* beside, const MovieKeys& movie,
                                   std::size_t language, MovieReport& report) const;
    // What the run learnt for the user at its end: the downloads left, the sources' advice.
    void TellWhatWasLearnt();
    // The report and the end of a movie that went through every step.
    void FinishMovie(MovieReport& report);
    // Asks source `source` for the movie in the language at `language`; true when it served it.
    bool Ask(std::size_t source, std::size_t language, const MovieKeys& movie, MovieReport& report);
    // SearchAndDownload, telling the listener of each subtitle installed.
    DownloadResult SearchAndDownloadTelling(SubtitleSource& source, const MovieKeys& movie,
                                            const LanguageCode& language,
                                            const SubtitleFileRules& rules);
    LanguageCode Language(std::size_t language) const;
    QStringList Codes() const;
    std::size_t LanguageCount() const;
    // Every step of the movie not reported yet was not asked, for `why` of the kind `end`;
    // only those of the language at `only` when it is given.
    void ReportNotAsked(MovieReport& report, MovieReport::End end, const Phrase& why,
                        std::optional<std::size_t> only = std::nullopt) const;
    // A language's steps not reported yet were not asked, for `why`: with the language in the
    // names the next languages are still wanted; without, they are not.
    void ReportLanguageDone(MovieReport& report, std::size_t language, const Phrase& why) const;
    // How subtitles in the language at `language` are chosen, named, written and judged
    // against `movie`.
    SubtitleFileRules FileRules(std::size_t language, const MovieKeys& movie) const;
    // True, with the remaining steps reported, when the user has asked to stop.
    bool StopChecked(MovieReport& report);
    // What a run whose every asked source was gone tells at its end.
    std::optional<RunEnd::SourcesGone> SourcesGone();

    RunInput& m_input;
    RunListener& m_listener;
    const SourceCatalogue& m_catalogue;
    SourceEnvironment m_environment;
    HistorySetup m_historySetup;
    // The history of the current run, and whether it keeps the waits after "none".
    std::unique_ptr<RunHistory> m_history;
    bool m_keepsWaits = false;
    // Whether a source of the movie under way waited, and whether one was asked or failed.
    bool m_movieWaited = false;
    bool m_movieAsked = false;
    std::vector<RunSource> m_sources; // of the current run
    bool m_running = false;
    bool m_inItemLoop = false;      // where a stop ends a waiting request
    bool m_startingSources = false; // and here
    // Whether a source's session opens when the first movie asks it, not before the movies.
    bool m_sessionsOnDemand = false;
    // The movie under way, its row in the input, and whether it went through every step.
    std::filesystem::path m_moviePath;
    int m_movieRow = 0;
    bool m_movieFinished = false;
    // As chosen when the current run started.
    ServiceChoices m_choices;
    std::vector<LanguageCode> m_languages;
    // The same as the sources take them, for their sessions.
    std::vector<SourceLanguage> m_sourceLanguages;
    bool m_allSubtitles = false;
    // The Found text of the languages served before the one asked for, when later languages
    // are asked for too (with the language in the names) and join it; and the text now.
    std::optional<QString> m_foundBefore;
    std::optional<QString> m_foundNow;
    // The files installed by the source asked now.
    std::vector<std::filesystem::path> m_stepFiles;
};

// A Found text: one blank, the code in upper case, one blank and the label in brackets.
QString LabelledFoundText(const QString& code, const QString& label);

} // namespace lorvent
