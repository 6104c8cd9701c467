#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The words of release names that are no titles, each with the fact it tells. Words are
// given in ASCII lower case.
namespace lorvent::releases {

// The source a word names, in one spelling ("BluRay" for "bdrip", "brrip", "blu-ray"...).
std::optional<std::string_view> SourceOf(std::string_view word);
// The family of a source: encodes of one family come from the same master and keep its
// timing (a WEB-DL and a WEBRip of one stream), those of two families often do not.
std::string_view SourceFamily(std::string_view source);
// The resolution a word names, such as "1080p" for "1080p", "1920x1080" or "FHD".
std::optional<std::string> ResolutionOf(std::string_view word);
// A technical word (a codec, an audio format, a bit depth) that no title holds: it ends
// the title like a fact does.
bool IsTechnicalTag(std::string_view word);

// A word that marks a kind of release ("REPACK", "PROPER", "NF"): it tells the release
// apart but is also an ordinary word, so it does not end a title.
bool IsReleaseFlag(std::string_view word);

struct EditionWords {
    std::string_view edition; // its one spelling, such as "Director's Cut"
    std::size_t length;       // the words it takes
};
// The edition the words from the first one name, such as "Director's Cut" for
// {"directors", "cut", ...}.
std::optional<EditionWords> EditionAt(std::span<const std::string> words);

// A word that names a fact in a release name but is also an ordinary word ("Web" in
// "Charlotte's Web"): it does not end a title.
bool IsAlsoAWord(std::string_view word);

bool IsSeasonWord(std::string_view word);  // "season", "series", "staffel", ...
bool IsEpisodeWord(std::string_view word); // "episode", "ep", "folge", ...
// The extension of a video or subtitle file, which a release name may end in.
bool IsMediaExtension(std::string_view extension);
// A name that says nothing of what a video is: "video", "VIDEO_TS", "VTS 01 1", "IMG 0042",
// "Disc 1". Given folded (FoldForMatching) word by word, joined by blanks.
bool IsPlaceholderName(std::string_view foldedWords);

} // namespace lorvent::releases
