#pragma once

// The download run driven directly, without a window: scripted sources described in the test
// alone, a fixed input and a listener that writes down every event.
#include "ScriptedSource.h"
#include "run/DownloadRun.h"
#include "run/MovieReport.h"
#include "run/RunInput.h"
#include "support/TempDir.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lorvent::test {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// What the run works on, as the test sets it; the listener may ask for a stop.
struct FixedInput : RunInput {
    std::vector<fs::path> movies;
    std::vector<LanguageCode> languages{LanguageCode("HRV"), LanguageCode("ENG")};
    bool allSubtitles = false;
    ServiceChoices choices;
    bool stopRequested = false;
    bool keepsWaits = false;

    int MovieCount() const override { return static_cast<int>(movies.size()); }
    fs::path MoviePath(int index) const override {
        return movies.at(static_cast<std::size_t>(index));
    }
    std::vector<LanguageCode> Languages() const override { return languages; }
    bool AllSubtitles() const override { return allSubtitles; }
    ServiceChoices Choices() const override { return choices; }
    bool KeepsWaits() const override { return keepsWaits; }
    bool IsStopRequested() const override { return stopRequested; }
};

inline std::string WhyText(RunEnd::Why why) {
    switch (why) {
    case RunEnd::Why::Finished:
        return "Finished";
    case RunEnd::Why::Stopped:
        return "Stopped";
    case RunEnd::Why::Refused:
        return "Refused";
    case RunEnd::Why::BadLanguages:
        return "BadLanguages";
    case RunEnd::Why::Failed:
        break;
    }
    return "Failed";
}

// Every event of a run as a line, in order. An installed subtitle is named by its path under
// `root`, with the bytes written there.
class RecordingListener : public RunListener {
public:
    explicit RecordingListener(fs::path root) : m_root(std::move(root)) {}

    Lines events;
    std::function<void(int row)> onMovieDone;
    // What the run's end told of sources gone.
    std::optional<RunEnd::SourcesGone> sourcesGone;

    void MoviesStarting(int movieCount) override {
        events.push_back("MoviesStarting " + std::to_string(movieCount));
    }
    void FoundChanged(int row, const QString& text, bool found) override {
        events.push_back(Row("FoundChanged", row) + " \"" + text.toStdString() + "\" " +
                         (found ? "found" : "none"));
    }
    void SubtitleInstalled(int row, const fs::path& file) override {
        events.push_back(Row("SubtitleInstalled", row) + " " +
                         file.lexically_relative(m_root).string() + ": " + ReadFile(file));
    }
    void MovieReported(int row, const MovieReport& report) override {
        std::string text;
        for (const MovieReport::Line& line : report.Lines())
            text += (text.empty() ? "" : " | ") + line.Text().English();
        events.push_back(Row("MovieReported", row) + ": " + text +
                         (report.SkippedForWaiting() ? " (skipped for waiting)" : ""));
    }
    void MovieDone(int row) override {
        events.push_back(Row("MovieDone", row));
        if (onMovieDone)
            onMovieDone(row);
    }
    void MoviesEnded() override { events.push_back("MoviesEnded"); }
    void LanguagesRefused() override { events.push_back("LanguagesRefused"); }
    void Notice(const Phrase& text, NoticeTone) override {
        events.push_back("Notice " + text.English());
    }
    void DownloadsLeft(const std::string& label, const DownloadQuota& quota) override {
        events.push_back("DownloadsLeft " + label + ": " + std::to_string(quota.remaining) +
                         " of " + std::to_string(quota.allowed));
    }
    void Advice(const Phrase& text) override { events.push_back("Advice " + text.English()); }
    void RunEnded(const RunEnd& end) override {
        sourcesGone = end.sourcesGone;
        events.push_back("RunEnded " + WhyText(end.why) +
                         (end.message.IsEmpty() ? "" : ": " + end.message.English()));
    }

private:
    static std::string Row(const char* event, int row) {
        return event + (" " + std::to_string(row));
    }

    fs::path m_root;
};

// One run: movie files in a fresh folder, the sources of a catalogue made here, and what
// they were asked.
struct EngineRun {
    // Adds "movies/<name>" to the input.
    void AddMovie(const std::string& name) {
        const fs::path movie = folder / "movies" / name;
        WriteFile(movie, PatternBytes(128 * 1024));
        input.movies.push_back(movie);
    }
    SourceDescription& AddSource(SourceScript script) {
        descriptions.push_back(DescribeScripted(std::move(script), calls));
        catalogue.push_back(&descriptions.back());
        return descriptions.back();
    }
    void Execute() { DownloadRun(input, listener, catalogue, {}, history).Execute(); }

    TempDir folder;
    Lines calls;
    std::deque<SourceDescription> descriptions; // where `catalogue` points
    SourceCatalogue catalogue;
    FixedInput input;
    RecordingListener listener{folder.Path()};
    // None by default: each run reads every movie and asks every source.
    HistorySetup history;
};

} // namespace lorvent::test
