#pragma once

#include <functional>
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
    // Searches only: nothing is fetched (a fetch may cost the service's quota) and nothing
    // written; each subtitle that would be installed counts as installed, told with the name
    // it would take were that name free.
    bool searchOnly = false;
};

} // namespace lorvent
