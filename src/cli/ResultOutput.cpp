/*
 * Formats the results of a run, as text for people or as JSON for programs, one line for each
 * movie and one for the summary. The functions only return strings ending in a newline and leave
 * the writing to their caller. Text lines are in the user's language, while the JSON keeps fixed
 * keys, fixed outcome words and English reasons.
 */
#include "ResultOutput.h"

#include "CommandLineText.h"
#include "JsonText.h"
#include "uisupport/TranslatedPhrase.h"

#include <QCoreApplication>

namespace lorvent::cli {
namespace {

// The longest outcome word, "not-asked", has nine characters, which leaves one blank.
constexpr qsizetype OutcomeColumns = 10;
constexpr qsizetype WhatColumns = 36;
constexpr qsizetype LeastGap = 3;

} // namespace

std::string MovieTextLine(const std::string& path, const MovieOutcome& outcome) {
    const QString word = QString::fromLatin1(OutcomeWord(outcome.kind));
    // A message of several lines as one: "Cannot login to OpenSubtitles! The service refused".
    const QString what = Translated(outcome.what).split('\n', Qt::SkipEmptyParts).join(' ');
    // A message of 33 characters or fewer fills the 36 columns; one of 40 makes the field 43 wide,
    // so the path still stands three blanks away.
    const qsizetype whatWidth = std::max(WhatColumns, what.size() + LeastGap);
    // The kind that does not fit its column still gets one blank after it.
    const QString start = word.leftJustified(std::max(OutcomeColumns, word.size() + 1)) +
                          what.leftJustified(whatWidth);
    // The path is added after the conversion to UTF-8 and never goes through QString, so its bytes
    // stay as they were given.
    return start.toStdString() + path + "\n";
}

std::string SummaryTextLine(const RunSummary& summary) {
    using Kind = MovieOutcome::Kind;
    // English's own plural is chosen here, so that the line needs no catalogue in English; a
    // translation gives all of its forms for each.
    //: %n movies in all, then how many of them had each outcome.
    const QString line =
        summary.movies == 1
            ? QCoreApplication::translate(
                  "lorvent::cli::ResultOutput",
                  "%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked", nullptr,
                  summary.movies)
            : QCoreApplication::translate(
                  "lorvent::cli::ResultOutput",
                  "%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked", nullptr,
                  summary.movies);
    // translate has already put the number in for %n; %1 to %5 are still in the text and are
    // filled here in the order of this list.
    return Filled(line,
                  {std::to_string(summary.Of(Kind::Found)), std::to_string(summary.Of(Kind::None)),
                   std::to_string(summary.Of(Kind::Skipped)),
                   std::to_string(summary.Of(Kind::Failed)),
                   std::to_string(summary.Of(Kind::NotAsked))}) +
           "\n";
}

std::string MovieJsonLine(const std::string& path, const MovieOutcome& outcome,
                          const MovieEvents& events) {
    std::string line = "{\"path\": " + JsonString(path) + ", \"outcome\": \"" +
                       OutcomeWord(outcome.kind) + "\", \"installed\": [";
    bool first = true;
    // One object for each file, not for each step: a step that installed two files gives two
    // entries with the same language and source.
    for (const ServedStep& step : events.served) {
        for (const std::filesystem::path& file : step.files) {
            line += std::string(first ? "" : ", ") +
                    "{\"language\": " + JsonString(step.code.toUpper()) +
                    ", \"source\": " + JsonString(step.label) +
                    ", \"file\": " + JsonString(file.native()) +
                    ", \"by_name\": " + (step.byName ? "true" : "false") + "}";
            first = false;
        }
    }
    line += "], \"reasons\": [";
    // Set again because the second array needs its own first element without a comma.
    first = true;
    for (const MovieReport::Line& reason : events.lines) {
        // The reason is taken in English whatever the user's language, so that a script reading it
        // sees the same text everywhere.
        line += std::string(first ? "" : ", ") + "{\"source\": " + JsonString(reason.label) +
                ", \"language\": " + JsonString(reason.code) + ", \"outcome\": \"" +
                LineOutcomeWord(reason) + "\", \"text\": " + JsonString(reason.outcome.English()) +
                "}";
        first = false;
    }
    return line + "]}\n";
}

std::string SummaryJsonLine(const RunSummary& summary) {
    using Kind = MovieOutcome::Kind;
    // Being still empty marks the first entry, as each entry adds text. The map gives the labels
    // in sorted order.
    std::string left;
    for (const auto& [label, remaining] : summary.downloadsLeft)
        left += std::string(left.empty() ? "" : ", ") + JsonString(label) + ": " +
                std::to_string(remaining);
    // Of gives 0 for an outcome no movie had, so each count's key is present even after a run
    // without movies.
    return "{\"summary\": {\"movies\": " + std::to_string(summary.movies) +
           ", \"found\": " + std::to_string(summary.Of(Kind::Found)) +
           ", \"none\": " + std::to_string(summary.Of(Kind::None)) +
           ", \"skipped\": " + std::to_string(summary.Of(Kind::Skipped)) +
           ", \"failed\": " + std::to_string(summary.Of(Kind::Failed)) +
           ", \"not_asked\": " + std::to_string(summary.Of(Kind::NotAsked)) +
           ", \"downloads_left\": {" + left + "}}}\n";
}

} // namespace lorvent::cli
