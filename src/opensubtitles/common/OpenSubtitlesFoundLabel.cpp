/*
 * Gives the service's fixed label in lower case for the secondary language and unchanged for other
 * roles.
 */
#include "OpenSubtitlesFoundLabel.h"

#include "platform/AsciiText.h"
#include "platform/ServiceSettings.h"

namespace lorvent {

std::string OpenSubtitlesFoundLabel(LanguageRole role) {
    const std::string_view label = fixed::OpenSubtitlesLabel;
    return role == LanguageRole::Secondary ? AsciiLowerCase(label) : std::string(label);
}

} // namespace lorvent
