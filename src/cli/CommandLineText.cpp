/*
 * Fills numbered placeholders in one pass over the pattern's bytes.
 */
#include "CommandLineText.h"

namespace lorvent::cli {

std::string Filled(const QString& text, std::initializer_list<std::string_view> values) {
    const std::string pattern = text.toStdString();
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // A character below '0' wraps to a huge number and so fails the range check; "%7" with two
        // values stays as written.
        const std::size_t number = at + 1 < pattern.size() ? pattern[at + 1] - '0' : 0;
        if (pattern[at] == '%' && number >= 1 && number <= values.size()) {
            filled += values.begin()[number - 1];
            ++at;
        } else {
            filled += pattern[at];
        }
    }
    return filled;
}

} // namespace lorvent::cli
