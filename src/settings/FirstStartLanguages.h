#pragma once

#include "LanguageCode.h"

class QLocale;

namespace lorvent {

// The two codes the language dialog starts with when no languages.ini gives them.
struct LanguagePair {
    LanguageCode primary = LanguageCode::DefaultPrimary();
    LanguageCode secondary = LanguageCode::DefaultSecondary();

    friend bool operator==(const LanguagePair&, const LanguagePair&) = default;
};

// The codes for a user who has chosen none yet, from their locale: its language as the
// three-letter code the services know (the ISO 639-2 bibliographic code, such as GER for
// German, or OpenSubtitles' own code where it has one), then English. An English locale, or
// the C locale, gives English then the fixed primary; a language with no such code gives the
// fixed pair.
LanguagePair LocaleLanguages(const QLocale& locale);

} // namespace lorvent
