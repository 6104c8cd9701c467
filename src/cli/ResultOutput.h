#pragma once

#include "MovieOutcome.h"

#include <map>
#include <string>

namespace lorvent::cli {

// How many movies ended each way, and the downloads each service said it has left.
struct RunSummary {
    int movies = 0;
    std::map<MovieOutcome::Kind, int> counts;
    std::map<std::string, int> downloadsLeft; // by the service's label

    void Count(MovieOutcome::Kind kind) {
        ++movies;
        ++counts[kind];
    }
    int Of(MovieOutcome::Kind kind) const {
        const auto found = counts.find(kind);
        return found == counts.end() ? 0 : found->second;
    }
};

// A movie's line of the text output: its outcome word in 10 columns, what happened in 36 (or
// followed by three blanks when longer), then its path as given.
std::string MovieTextLine(const std::string& path, const MovieOutcome& outcome);
// "12 movies: 8 found, 1 none, 2 skipped, 0 failed, 1 not asked"
std::string SummaryTextLine(const RunSummary& summary);

// A movie's JSON object, on one line: its path, outcome, the subtitles installed and what
// each source said for each language.
std::string MovieJsonLine(const std::string& path, const MovieOutcome& outcome,
                          const MovieEvents& events);
// {"summary": {...}}
std::string SummaryJsonLine(const RunSummary& summary);

} // namespace lorvent::cli
