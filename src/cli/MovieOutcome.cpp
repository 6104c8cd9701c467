#include "MovieOutcome.h"

#include <algorithm>

namespace lorvent::cli {
namespace {

const QString FailedPrefix = QStringLiteral("failed: ");
const QString NotAskedPrefix = QStringLiteral("not asked (");
const QString WaitingPrefix = QStringLiteral("not asked (nothing found on ");
const QString BesideEnd = QStringLiteral(" lies beside the movie)");
const QString InsideEnd = QStringLiteral(" lies inside the movie)");

const QString UnreachablePrefix =
    QStringLiteral("not asked (it could not be reached earlier in the run): ");

bool IsFailed(const MovieReport::Line& line) {
    return line.outcome.startsWith(FailedPrefix);
}

// A source failed for the movie: it failed when asked, or could not be reached earlier.
std::optional<QString> FailureOf(const MovieReport::Line& line) {
    if (IsFailed(line))
        return line.label + ": " + line.outcome.mid(FailedPrefix.size());
    if (line.outcome.startsWith(UnreachablePrefix))
        return line.label + ": " + line.outcome.mid(UnreachablePrefix.size());
    return std::nullopt;
}

bool IsNotAsked(const MovieReport::Line& line) {
    return line.outcome.startsWith(NotAskedPrefix) || line.outcome.startsWith("not answered");
}

// "Heat.en.srt lies beside the movie" or "English text track 3 lies inside the movie" for a
// step not asked for that reason.
std::optional<QString> SubtitleBeside(const MovieReport::Line& line) {
    if (!line.outcome.startsWith(NotAskedPrefix) ||
        !(line.outcome.endsWith(BesideEnd) || line.outcome.endsWith(InsideEnd)))
        return std::nullopt;
    return line.outcome.mid(NotAskedPrefix.size()).chopped(1);
}

} // namespace

MovieOutcome OutcomeOf(const MovieEvents& events, const QString& notAskedWhy) {
    MovieOutcome outcome;
    std::optional<QString> beside;
    for (const MovieReport::Line& line : events.lines) {
        if (!beside)
            beside = SubtitleBeside(line);
    }
    outcome.hasSubtitle = !events.served.empty() || beside.has_value();
    if (!events.served.empty()) {
        outcome.kind = MovieOutcome::Kind::Found;
        outcome.what = events.foundText.trimmed();
        return outcome;
    }
    for (const MovieReport::Line& line : events.lines) {
        if (const std::optional<QString> failure = FailureOf(line)) {
            outcome.kind = MovieOutcome::Kind::Failed;
            outcome.what = *failure;
            return outcome;
        }
    }
    if (beside && std::ranges::all_of(events.lines, IsNotAsked)) {
        outcome.kind = MovieOutcome::Kind::Skipped;
        outcome.what = *beside;
        return outcome;
    }
    if (events.waiting && !events.lines.empty()) {
        // "SubDB: nothing found on 2026-12-14 21:05; asked again after 2026-12-16 21:05"
        const auto waited = std::ranges::find_if(events.lines, [](const MovieReport::Line& line) {
            return line.outcome.startsWith(WaitingPrefix);
        });
        const MovieReport::Line& line = waited != events.lines.end() ? *waited : events.lines[0];
        outcome.kind = MovieOutcome::Kind::Skipped;
        outcome.what = line.label + ": " + line.outcome.mid(NotAskedPrefix.size()).chopped(1);
        return outcome;
    }
    if (!events.done) {
        outcome.kind = MovieOutcome::Kind::NotAsked;
        outcome.what = notAskedWhy;
        return outcome;
    }
    outcome.kind = MovieOutcome::Kind::None;
    return outcome;
}

const char* OutcomeWord(MovieOutcome::Kind kind) {
    switch (kind) {
    case MovieOutcome::Kind::Found:
        return "found";
    case MovieOutcome::Kind::None:
        return "none";
    case MovieOutcome::Kind::Skipped:
        return "skipped";
    case MovieOutcome::Kind::Failed:
        return "failed";
    case MovieOutcome::Kind::NotAsked:
        break;
    }
    return "not-asked";
}

const char* LineOutcomeWord(const MovieReport::Line& line) {
    if (IsFailed(line))
        return "failed";
    if (IsNotAsked(line))
        return "not-asked";
    // "served an advertisement ... (not installed)" served nothing.
    if (line.outcome.startsWith("served") && !line.outcome.endsWith("(not installed)"))
        return "served";
    return "none";
}

} // namespace lorvent::cli
