#include "MovieOutcome.h"

#include <algorithm>

namespace lorvent::cli {
namespace {

using End = MovieReport::End;

// A source failed for the movie when it was asked. One out of the run by then (it could not be
// reached, or stopped serving, earlier) was not asked.
// A source's label and what it said: "SubDB: The server did not answer within 30 seconds.".
Phrase Labelled(const MovieReport::Line& line, const Phrase& said) {
    return LORVENT_PHRASE("MovieOutcome", "%1: %2").With(line.label.toStdString(), said);
}

std::optional<Phrase> FailureOf(const MovieReport::Line& line) {
    if (line.end == End::Failed)
        return Labelled(line, line.why);
    return std::nullopt;
}

bool IsNotAsked(const MovieReport::Line& line) {
    return line.end != End::Served && line.end != End::NothingServed && line.end != End::Failed;
}

} // namespace

MovieOutcome OutcomeOf(const MovieEvents& events, const Phrase& notAskedWhy) {
    MovieOutcome outcome;
    // "Heat.en.srt lies beside the movie" or "English text track 3 lies inside the movie".
    std::optional<Phrase> beside;
    const auto present =
        std::ranges::find(events.lines, End::SubtitlePresent, &MovieReport::Line::end);
    if (present != events.lines.end())
        beside = present->why;
    outcome.hasSubtitle = !events.served.empty() || beside.has_value();
    if (!events.served.empty()) {
        outcome.kind = MovieOutcome::Kind::Found;
        outcome.what = events.foundText.trimmed().toStdString();
        return outcome;
    }
    for (const MovieReport::Line& line : events.lines) {
        if (const std::optional<Phrase> failure = FailureOf(line)) {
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
        const auto waited = std::ranges::find(events.lines, End::Waiting, &MovieReport::Line::end);
        const MovieReport::Line& line = waited != events.lines.end() ? *waited : events.lines[0];
        outcome.kind = MovieOutcome::Kind::Skipped;
        outcome.what = Labelled(line, line.why);
        return outcome;
    }
    if (!events.done) {
        outcome.kind = MovieOutcome::Kind::NotAsked;
        outcome.what = notAskedWhy;
        return outcome;
    }
    // Every source it would be asked of was out of the run, or could not search for it.
    if (!events.lines.empty() && std::ranges::all_of(events.lines, IsNotAsked)) {
        outcome.kind = MovieOutcome::Kind::NotAsked;
        outcome.what = Labelled(events.lines[0], events.lines[0].outcome);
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
    switch (line.end) {
    case End::Served:
        return "served";
    case End::NothingServed:
        return "none";
    case End::Failed:
        return "failed";
    default:
        return "not-asked";
    }
}

} // namespace lorvent::cli
