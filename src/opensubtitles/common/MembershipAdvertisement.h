#pragma once

#include "platform/Phrase.h"

#include <optional>
#include <string>
#include <string_view>

namespace lorvent {

// Whether a fetched subtitle is in truth the advertisement that OpenSubtitles serves in place
// of every subtitle to users who do not pay for its membership: a small file (under 4 KiB)
// whose only text, once cue numbers, times and markup are taken away, is the advertisement's
// sentence ("Become OpenSubtitles.org VIP member") and its link ("to get subtitles ->
// osdb.link/vip"), in any letter case. A subtitle that mentions the site in one cue among
// others is none.
bool IsMembershipAdvertisement(std::string_view bytes);

// What OpenSubtitles served in place of the subtitle `bytes`, in words that follow "served";
// empty when `bytes` are the subtitle.
std::optional<Phrase> ServedInstead(std::string_view bytes);

// What the user is told after a run that met the advertisement: what it means, and that the
// REST protocol serves subtitles without the membership.
Phrase AdvertisementAdvice();

} // namespace lorvent
