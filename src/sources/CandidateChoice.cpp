/*
 * Splits a search's flat list of candidates into those to try and those passed over. The list is
 * first grouped into results; each is then dropped, set apart or kept as a whole by the kind of
 * its first candidate. The full ones are ordered by rank, and both groups are flattened again.
 */
#include "CandidateChoice.h"

#include <algorithm>

namespace lorvent {
namespace {

// The candidates of one result: one position.
using Result = std::vector<SubtitleCandidate>;

// Compares neighbours only: positions 0, 0, 1 give results of two and one candidates, but a
// position that comes back later starts another result. No result is ever empty, which the front()
// calls rely on.
std::vector<Result> ByResult(std::vector<SubtitleCandidate> candidates) {
    std::vector<Result> results;
    for (SubtitleCandidate& candidate : candidates) {
        if (results.empty() || results.back().front().position != candidate.position)
            results.emplace_back();
        results.back().push_back(std::move(candidate));
    }
    return results;
}

std::vector<SubtitleCandidate> Numbered(const std::vector<Result>& results, bool renumber) {
    std::vector<SubtitleCandidate> candidates;
    for (std::size_t place = 0; place < results.size(); ++place) {
        for (const SubtitleCandidate& candidate : results[place]) {
            candidates.push_back(candidate);
            if (renumber)
                candidates.back().position = static_cast<int>(place);
        }
    }
    return candidates;
}

// 0 for the results tried first.
int Rank(const Result& result, HearingImpairedChoice choice) {
    const bool hearingImpaired = result.front().kind.hearingImpaired;
    switch (choice) {
    case HearingImpairedChoice::Prefer:
        return hearingImpaired ? 0 : 1;
    case HearingImpairedChoice::Avoid:
        return hearingImpaired ? 1 : 0;
    case HearingImpairedChoice::Either:
        break;
    }
    return 0;
}

} // namespace

ChosenCandidates ChooseCandidates(std::vector<SubtitleCandidate> candidates,
                                  const SubtitleFileRules& rules) {
    ChosenCandidates chosen;
    std::vector<Result> full;
    std::vector<Result> forced;
    for (Result& result : ByResult(std::move(candidates))) {
        const SubtitleKind& kind = result.front().kind;
        // Tested first, so a forced result that is also machine-made and not allowed is counted
        // here alone, not in both counters.
        if (kind.machineMade && !rules.machineMadeAllowed)
            ++chosen.machineMadePassedOver;
        else if (kind.foreignPartsOnly && rules.languageTag.empty())
            ++chosen.forcedPassedOver;
        else
            (kind.foreignPartsOnly ? forced : full).push_back(std::move(result));
    }
    const auto rank = [&rules](const Result& result) {
        return Rank(result, rules.hearingImpaired);
    };
    // Must be asked before the sort, after which the answer would always be no. With Avoid and
    // results 0, 1, 2 of which only 0 is for the hearing impaired, the ranks are 1, 0, 0: the
    // order becomes 1, 2, 0, renumbered 0, 1, 2.
    const bool moved = !std::ranges::is_sorted(full, {}, rank);
    std::ranges::stable_sort(full, {}, rank);
    const bool passedOver =
        chosen.machineMadePassedOver + chosen.forcedPassedOver != 0 || !forced.empty();
    chosen.full = Numbered(full, moved || passedOver);
    chosen.forced = Numbered(forced, true);
    return chosen;
}

} // namespace lorvent
