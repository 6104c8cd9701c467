#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lorvent {

// What a source tells of what a subtitle holds; false where it tells nothing.
struct SubtitleKind {
    // Made for the deaf and hard of hearing: sounds and speakers are written out.
    bool hearingImpaired = false;
    // Only the parts spoken in another language than the movie's (a "forced" subtitle).
    bool foreignPartsOnly = false;
    // Translated by a machine or an AI rather than written by a person.
    bool machineMade = false;

    bool operator==(const SubtitleKind&) const = default;
};

// How subtitles for the hearing impaired are ordered among the others.
enum class HearingImpairedChoice { Either, Prefer, Avoid };

// A subtitle's text after the attempt to make it UTF-8.
struct Utf8Text {
    std::string bytes;
    // The encoding it was converted from, such as "windows-1250"; "UTF-8" for text that
    // was UTF-8 already; empty when the encoding could not be told and `bytes` are the
    // bytes as they came.
    std::string from;
};

// How a run chooses among a search's subtitles and writes them. The defaults take the
// service's order, name files after the movie alone and write the bytes as they came.
struct SubtitleFileRules {
    // The language part of every name, such as "en" in Heat.en.srt; empty for none. Without
    // it a subtitle of foreign parts only is never installed.
    std::string languageTag;
    HearingImpairedChoice hearingImpaired = HearingImpairedChoice::Either;
    bool machineMadeAllowed = false;
    // Makes a subtitle's text UTF-8 before it is written; empty to write the bytes as they
    // came.
    std::function<Utf8Text(std::string_view bytes)> toUtf8;
    // Judges a subtitle found by name, once fetched (and converted to UTF-8 where the rules
    // say so): why it does not fit the movie, in words that follow "a result that" ("ends
    // 4 min 12 s after the movie"), or empty when it fits. Such a subtitle is not installed and
    // the next result is tried. Empty to install every subtitle unjudged; a subtitle found by
    // the movie's hash is the movie's own and never judged.
    std::function<std::optional<std::string>(std::string_view text, const SubtitleKind& kind)>
        misfit;
    // The movie's frame rate: a subtitle found by name that is timed for another is converted
    // to it by a source that can, and passed over by one that cannot. Empty to take every
    // subtitle at the rate it comes.
    std::optional<double> frameRate;
    // Searches only: nothing is fetched (a fetch may cost the service's quota) and nothing
    // written; each subtitle that would be installed counts as installed, told with the name
    // it would take were that name free.
    bool searchOnly = false;
};

} // namespace lorvent
