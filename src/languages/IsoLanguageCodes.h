#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ISO 639 codes of a language, from the three-letter code the language dialog holds.
namespace lorvent::languages {

// The ISO 639-1 code ("de") of the language that `code` names in ISO 639-2, in either its
// bibliographic or its terminological form ("GER", "deu"; any case); empty when `code` names
// no language or its language has no two-letter code.
std::string TwoLetterCode(std::string_view code);

// Every ISO 639 code of the language that `code` names in ISO 639-2 (either form, any case),
// in lower case: its two-letter code where it has one, its bibliographic and its
// terminological code (once each where they differ); empty when `code` names no language.
std::vector<std::string> IsoCodes(std::string_view code);

} // namespace lorvent::languages
