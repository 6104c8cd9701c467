#pragma once

#include "run/MovieReport.h"
#include "run/RunListener.h"

#include <QString>
#include <string>
#include <vector>

namespace lorvent::cli {

// What became of one movie in a run, as the command line reports it.
struct MovieOutcome {
    enum class Kind { Found, None, Skipped, Failed, NotAsked };
    Kind kind = Kind::NotAsked;
    // What happened, in a few words: the Found text, the subtitle that lies beside it, the
    // failure with its source's label, or why it was not asked.
    Phrase what;
    // Whether it has a subtitle in a wanted language now: installed (or found, searching
    // only), or one lay beside it.
    bool hasSubtitle = false;
};

// What the run told of one movie.
struct MovieEvents {
    QString foundText;
    std::vector<ServedStep> served;
    std::vector<MovieReport::Line> lines;
    // Whether every source it would be asked of waits after finding nothing lately.
    bool waiting = false;
    // Whether it went through every step.
    bool done = false;
};

// The outcome of a movie the run told `events` of; `notAskedWhy` says why, when the run
// ended before its steps were through.
MovieOutcome OutcomeOf(const MovieEvents& events, const Phrase& notAskedWhy);

// The outcome's word: "found", "none", "skipped", "failed", "not-asked".
const char* OutcomeWord(MovieOutcome::Kind kind);

// A report line's outcome in one word: "served", "none", "failed", "not-asked".
const char* LineOutcomeWord(const MovieReport::Line& line);

} // namespace lorvent::cli
