/*
 * Keeps what a run reports about each movie row and turns it into one result per movie, followed
 * by a summary and an exit status. The run's events fill a row's entry first; MovieReported or
 * MovieDone then leads to FinishMovie, which works out the outcome, counts it and prints it.
 * RunEnded does the same for rows still open, so ExitStatus has its full meaning only after that
 * call. Results go to standard output, while diagnostics and the progress line go to standard
 * error.
 */
#include "CommandLineRun.h"

#include "CommandLineText.h"
#include "movies/MoviePath.h"
#include "uisupport/DownloadsLeftText.h"
#include "uisupport/TranslatedPhrase.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace lorvent::cli {
namespace {

// The flush makes a progress line, which has no newline, show at once, and keeps the two streams
// in the order they were written.
void Write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

// The per-row vectors are sized from m_movies, as the parameter has been moved from by then. This
// relies on m_movies being declared before them in the class.
CommandLineRun::CommandLineRun(std::vector<std::string> movies, std::vector<LanguageCode> languages,
                               ServiceChoices choices, bool allSubtitles, bool searchOnly,
                               bool keepsWaits, std::function<bool()> stopRequested,
                               OutputChoices output)
    : m_movies(std::move(movies)), m_languages(std::move(languages)), m_choices(std::move(choices)),
      m_allSubtitles(allSubtitles), m_searchOnly(searchOnly), m_keepsWaits(keepsWaits),
      m_stopRequested(std::move(stopRequested)), m_output(output), m_events(m_movies.size()),
      m_told(m_movies.size(), false) {}

void CommandLineRun::MoviesStarting(int movieCount) {
    if (movieCount > 0)
        ShowProgress(0);
}

// A text that comes with `found` false leaves the one kept earlier in place.
void CommandLineRun::FoundChanged(int row, const QString& text, bool found) {
    if (found)
        m_events[row].foundText = text;
}

void CommandLineRun::Served(int row, const ServedStep& step) {
    m_events[row].served.push_back(step);
}

void CommandLineRun::MovieReported(int row, const MovieReport& report) {
    MovieEvents& events = m_events[row];
    events.lines = report.Lines();
    events.waiting = report.SkippedForWaiting();
    // A movie settled by a source before the last is reported without MovieDone; one the
    // run left unfinished says why in its lines.
    const auto unfinished =
        std::ranges::find(events.lines, MovieReport::End::Unfinished, &MovieReport::Line::end);
    if (unfinished != events.lines.end())
        FinishMovie(row, unfinished->why);
    else
        MovieDone(row);
}

void CommandLineRun::MovieDone(int row) {
    if (m_told[row])
        return;
    // Set before FinishMovie, because OutcomeOf reads the row's events there.
    m_events[row].done = true;
    FinishMovie(row, {});
    if (row + 1 < MovieCount())
        ShowProgress(row + 1);
}

// Tells a row at most once: m_told turns later calls away, so a movie is neither printed nor
// counted twice. `notAskedWhy` is empty for a movie that is done.
void CommandLineRun::FinishMovie(int row, const Phrase& notAskedWhy) {
    if (m_told[row])
        return;
    m_told[row] = true;
    const MovieEvents& events = m_events[row];
    const MovieOutcome outcome = OutcomeOf(events, notAskedWhy);
    if (!outcome.hasSubtitle)
        m_withoutSubtitle = true;
    m_summary.Count(outcome.kind);
    // The progress line has to go first, or the result would be written onto its end on a shared
    // terminal.
    ClearProgress();
    if (m_output.verbose) {
        for (const MovieReport::Line& line : events.lines)
            Write(stderr, m_movies[row] + ": " + Translated(line.Text()).toStdString() + "\n");
    }
    // JSON comes before quiet: with both set, the object is still written.
    if (m_output.json)
        Write(stdout, MovieJsonLine(m_movies[row], outcome, events));
    else if (!m_output.quiet)
        Write(stdout, MovieTextLine(m_movies[row], outcome));
}

void CommandLineRun::LanguagesRefused() {
    Diagnostic(Filled(QCoreApplication::translate("lorvent::cli::CommandLineRun",
                                                  "Language codes must be 3 characters long!")));
}

// Quiet drops only the plain and informational tones; other tones are still written.
void CommandLineRun::Notice(const Phrase& text, NoticeTone tone) {
    if (m_output.quiet && (tone == NoticeTone::Plain || tone == NoticeTone::Information))
        return;
    Diagnostic(Translated(text).toStdString());
}

void CommandLineRun::ContainersUnread(const Phrase& text) {
    Diagnostic(Translated(text).toStdString());
}

void CommandLineRun::SourceStopped(const std::string& label, const SourceFailure& failure) {
    // A session refused (a key, an account, a limit) refuses the run for the movies it leaves
    // unserved, also when the other sources go on.
    m_refused = m_refused || failure.Refused();
    if (failure.Reach() == FailureReach::Source)
        //: %1 is the name of the service, %2 why it stopped.
        Diagnostic(Filled(QCoreApplication::translate("lorvent::cli::CommandLineRun",
                                                      "%1 is not asked again in this run: %2"),
                          {label, Translated(failure.CausePhrase()).toStdString()}));
}

void CommandLineRun::DownloadsLeft(const std::string& label, const DownloadQuota& quota) {
    // Kept even when quiet, for the summary; a later count for the same label replaces the earlier
    // one.
    m_summary.downloadsLeft[label] = quota.remaining;
    if (!m_output.quiet)
        Diagnostic(DownloadsLeftStatus(QString::fromStdString(label), quota).toStdString());
}

void CommandLineRun::Advice(const Phrase& text) {
    if (!m_output.quiet)
        Diagnostic(Translated(text).toStdString());
}

void CommandLineRun::RunEnded(const RunEnd& end) {
    Phrase why;
    switch (end.why) {
    case RunEnd::Why::Finished:
        break;
    case RunEnd::Why::Stopped:
        why = LORVENT_PHRASE("CommandLineRun", "the run was stopped");
        break;
    case RunEnd::Why::Refused:
        m_refused = true;
        why = LORVENT_PHRASE("CommandLineRun", "a source refused the run");
        break;
    case RunEnd::Why::BadLanguages:
        why = LORVENT_PHRASE("CommandLineRun", "a language code was refused");
        break;
    case RunEnd::Why::Failed:
        // A session refused (a key, an account, a password) refuses the whole run; a
        // service out of reach or answering nonsense does not.
        m_refused = m_refused || end.refused;
        why = end.message;
        Diagnostic(Translated(end.message).toStdString());
        break;
    }
    // Rows already told are passed over; the rest get `why`, which stays empty after a finished
    // run. This must come before the summary, since FinishMovie adds to its counts.
    for (int row = 0; row < MovieCount(); ++row)
        FinishMovie(row, why);
    ClearProgress();
    if (m_output.json)
        Write(stdout, SummaryJsonLine(m_summary));
    else if (!m_output.quiet)
        Write(stdout, SummaryTextLine(m_summary));
}

// With a refusal, one movie without a subtitle gives 3, but if every movie has one the status is
// 0. Without a refusal, one movie lacking a subtitle gives 1.
int CommandLineRun::ExitStatus() const {
    // A refusal with no movie to leave unserved still tells: a key or an account that no
    // longer holds must not pass for a quiet night.
    if (m_refused && (m_withoutSubtitle || m_movies.empty()))
        return 3;
    return m_withoutSubtitle ? 1 : 0;
}

void CommandLineRun::ShowProgress(int row) {
    if (!m_output.progress)
        return;
    // Rows count from zero, so row 1 of three movies shows "2/3" and the last part of its path.
    // The erase sequence keeps a longer previous name from showing behind a shorter one.
    const QString name = PathDisplayText(m_movies[row]).section('/', -1);
    Write(stderr, "\r\033[K" + std::to_string(row + 1) + "/" + std::to_string(MovieCount()) + " " +
                      name.toStdString());
    m_progressShown = true;
}

// The exchange resets the flag, so repeated calls write nothing more, nor does a call when no
// progress was shown.
void CommandLineRun::ClearProgress() {
    if (std::exchange(m_progressShown, false))
        Write(stderr, "\r\033[K");
}

void CommandLineRun::Diagnostic(const std::string& text) {
    ClearProgress();
    Write(stderr, "lorvent-cli: " + text + (text.ends_with('\n') ? "" : "\n"));
}

} // namespace lorvent::cli
