#pragma once

#include "MovieOutcome.h"
#include "ResultOutput.h"
#include "run/RunInput.h"
#include "run/RunListener.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace lorvent::cli {

// How a run's results are written.
struct OutputChoices {
    bool json = false;
    bool quiet = false;
    bool verbose = false;
    // A progress line on standard error, rewritten in place (when it is a terminal).
    bool progress = false;
};

// What the command line's run works on: fixed movies in the list's order, the languages and
// choices the command line and the settings make; and what it tells: a line (or a JSON
// object) per movie on standard output once the movie is done, the summary, the sources'
// notices on standard error.
class CommandLineRun : public RunInput, public RunListener {
public:
    CommandLineRun(std::vector<std::string> movies, std::vector<LanguageCode> languages,
                   ServiceChoices choices, bool allSubtitles, bool searchOnly, bool keepsWaits,
                   std::function<bool()> stopRequested, OutputChoices output);

    // RunInput
    int MovieCount() const override { return static_cast<int>(m_movies.size()); }
    std::filesystem::path MoviePath(int index) const override { return m_movies[index]; }
    std::vector<LanguageCode> Languages() const override { return m_languages; }
    bool AllSubtitles() const override { return m_allSubtitles; }
    ServiceChoices Choices() const override { return m_choices; }
    bool SearchOnly() const override { return m_searchOnly; }
    bool KeepsWaits() const override { return m_keepsWaits; }
    bool IsStopRequested() const override { return m_stopRequested(); }

    // RunListener
    void MoviesStarting(int movieCount) override;
    void FoundChanged(int row, const QString& text, bool found) override;
    void Served(int row, const ServedStep& step) override;
    void MovieReported(int row, const MovieReport& report) override;
    void MovieDone(int row) override;
    void LanguagesRefused() override;
    void Notice(const Phrase& text, NoticeTone tone) override;
    void ContainersUnread(const Phrase& text) override;
    void SourceStopped(const std::string& label, const SourceFailure& failure) override;
    void DownloadsLeft(const std::string& label, const DownloadQuota& quota) override;
    void Advice(const Phrase& text) override;
    void RunEnded(const RunEnd& end) override;

    // The exit status the run earned: 0, 1 or 3 (a signal's is the caller's).
    int ExitStatus() const;

private:
    void FinishMovie(int row, const Phrase& notAskedWhy);
    void ShowProgress(int row);
    void ClearProgress();
    void Diagnostic(const std::string& text);

    std::vector<std::string> m_movies;
    std::vector<LanguageCode> m_languages;
    ServiceChoices m_choices;
    bool m_allSubtitles;
    bool m_searchOnly;
    bool m_keepsWaits;
    std::function<bool()> m_stopRequested;
    OutputChoices m_output;

    std::vector<MovieEvents> m_events;
    std::vector<bool> m_told;
    RunSummary m_summary;
    bool m_withoutSubtitle = false;
    // A source refused the run or stopped serving it.
    bool m_refused = false;
    bool m_progressShown = false;
};

} // namespace lorvent::cli
