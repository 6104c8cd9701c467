#pragma once

#include "platform/Phrase.h"
#include "settings/LanguageCode.h"
#include "sources/MovieFacts.h"

#include <QString>
#include <optional>

namespace lorvent {

// The text subtitle track inside a movie that serves the language of `code` as a full
// subtitle file beside it would: tagged with any code the languages library knows for the
// language ("eng", "en", "pt-br" for POB), for the hearing impaired or not. A forced track
// holds the foreign parts only; a picture track many players and televisions cannot show; an
// untagged one may be any language: none of them counts. Empty when no track does.
std::optional<InsideSubtitle> TextTrackInLanguage(const MovieFacts& facts,
                                                  const LanguageCode& code);

// Why a language is not asked for: "English text track 3 lies inside the movie".
Phrase LiesInside(const InsideSubtitle& track, const LanguageCode& code);

} // namespace lorvent
