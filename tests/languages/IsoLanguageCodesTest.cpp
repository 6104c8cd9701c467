/*
 * Pins two table lookups over ISO 639 codes, in which a code without an entry yields an empty
 * result, not an error.
 */
#include "languages/IsoLanguageCodes.h"

#include <gtest/gtest.h>

using namespace lorvent::languages;

TEST(IsoLanguageCodesTest, EitherIso639Part2CodeInAnyCaseGivesTheTwoLetterCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"ENG", "en"},
        {"hrv", "hr"},
        {"GER", "de"},
        {"DEU", "de"},
        {"FRE", "fr"},
        {"chi", "zh"},
        {"gre", "el"},
        {"Ell", "el"},
        {"sme", "se"},
        // No two-letter code: Asturian; OpenSubtitles' own codes are no ISO codes.
        {"AST", ""},
        {"SCC", ""},
        {"POB", ""},
        {"XXQ", ""},
        {"en", ""},
        {"", ""},
    };
    for (const auto& [code, twoLetters] : cases)
        EXPECT_EQ(TwoLetterCode(code), twoLetters) << code;
}

// The order counts too, as vectors compare element by element: the two-letter code first, then
// "ger" before "deu", whichever of them was asked for. Asturian has no two-letter code, so its
// list holds "ast" alone.
TEST(IsoLanguageCodesTest, EveryCodeOfTheLanguageOnceInLowerCase) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"GER", {"de", "ger", "deu"}},
        {"deu", {"de", "ger", "deu"}},
        {"HRV", {"hr", "hrv"}},
        {"ast", {"ast"}},
        {"scc", {}},
        {"xxx", {}},
    };
    for (const auto& [code, codes] : cases)
        EXPECT_EQ(IsoCodes(code), codes) << code;
}
