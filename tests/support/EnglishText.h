#pragma once

#include "platform/Phrase.h"

#include <optional>
#include <string>

namespace lorvent::test {

// A text that may be missing, as a program reads it.
inline std::optional<std::string> EnglishOf(const std::optional<Phrase>& phrase) {
    return phrase ? std::optional(phrase->English()) : std::nullopt;
}

} // namespace lorvent::test
