#pragma once

#include "KeptAnswers.h"
#include "platform/Phrase.h"

#include <optional>
#include <string>

namespace lorvent::history {

// A source that answered "none" for a movie and language is not asked again about them until
// the wait after its last "none" has passed: 1 day after the first "none" in a row, then 2,
// 4, 8, 16 and 32 days, and 32 days after every later one. A day is 24 hours from the answer.
int WaitDaysAfterNones(int nonesInARow);

// When the source may be asked again; empty when it may be asked at once.
struct Wait {
    Moment nothingFoundAt = 0;
    Moment askAgainAfter = 0;
};
std::optional<Wait> WaitAt(const KeptAnswer& kept, Moment now);

// The reason a source waiting so is not asked, both moments in local time: "nothing found
// on 2026-12-14 21:05; asked again after 2026-12-16 21:05".
Phrase WaitReason(const Wait& wait);

// A moment in local time to the minute, such as "2026-12-14 21:05".
std::string LocalMinute(Moment moment);

} // namespace lorvent::history
