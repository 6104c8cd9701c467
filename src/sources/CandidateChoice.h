#pragma once

#include "SubtitleSource.h"

#include <vector>

namespace lorvent {

// A search's candidates as a run takes them, by what the source tells of their kind.
struct ChosenCandidates {
    // The full subtitles in the order they are tried. When any result was passed over or
    // moved, their positions are renumbered from 0 in that order, so that the first is named
    // after the movie alone; otherwise they keep the service's.
    std::vector<SubtitleCandidate> full;
    // Subtitles of foreign parts only, numbered from 0 among themselves: installed beside the
    // full ones, never in their place. Empty when the names carry no language.
    std::vector<SubtitleCandidate> forced;
    int machineMadePassedOver = 0; // results
    int forcedPassedOver = 0;      // results
};

// Passes over results made by a machine unless the rules allow them, sets apart those of
// foreign parts only, and orders results for the hearing impaired first or last as the
// rules choose, keeping the service's order otherwise. The candidates of one position are
// one result and stay together.
ChosenCandidates ChooseCandidates(std::vector<SubtitleCandidate> candidates,
                                  const SubtitleFileRules& rules);

} // namespace lorvent
