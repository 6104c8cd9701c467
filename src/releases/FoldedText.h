#pragma once

#include <string>
#include <string_view>

namespace lorvent::releases {

// `text` (UTF-8) reduced to what tells titles apart: letters and digits alone, in lower
// case, Latin letters without their accents ("Amélie" and "AMELIE!" both give "amelie";
// "ß" gives "ss"). Greek and Cyrillic capitals become small letters; other letters stay as
// they are. Bytes that are not UTF-8 are dropped.
std::string FoldForMatching(std::string_view text);

} // namespace lorvent::releases
