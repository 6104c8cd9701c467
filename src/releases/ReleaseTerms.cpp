/*
 * Classifies the lower-case words of a release name by exact comparison with constant tables or by
 * regular expressions that must match the whole text. The functions share only constant data and
 * can be called in any order; a word may belong to several classes, as "web" does for SourceOf and
 * IsAlsoAWord, and the caller weighs them. EditionAt looks past the first word, and
 * IsPlaceholderName takes a whole name.
 */
#include "ReleaseTerms.h"

#include <algorithm>
#include <array>
#include <regex>
#include <utility>

namespace lorvent::releases {
namespace {

bool Among(std::span<const std::string_view> words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Keep the size equal to the number of rows: a larger one compiles but leaves pairs of empty
// views, and SourceOf("") would then return an empty source instead of nullopt.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> Sources{{
    {"bluray", "BluRay"},  {"blu-ray", "BluRay"}, {"bdrip", "BluRay"},   {"brrip", "BluRay"},
    {"bdremux", "BluRay"}, {"bdmux", "BluRay"},   {"bd25", "BluRay"},    {"bd50", "BluRay"},
    {"web-dl", "WEB-DL"},  {"webdl", "WEB-DL"},   {"web", "WEB-DL"},     {"webrip", "WEBRip"},
    {"web-rip", "WEBRip"}, {"hdtv", "HDTV"},      {"hdtvrip", "HDTV"},   {"pdtv", "HDTV"},
    {"dsr", "HDTV"},       {"dvdrip", "DVDRip"},  {"dvd-rip", "DVDRip"}, {"dvd", "DVDRip"},
    {"dvdr", "DVDRip"},    {"dvd-r", "DVDRip"},   {"dvd5", "DVDRip"},    {"dvd9", "DVDRip"},
    {"hdrip", "HDRip"},    {"dvdscr", "DVDRip"},  {"remux", "BluRay"},
}};

constexpr std::string_view TechnicalTags[] = {
    "x264", "x265",  "h264",   "h265",   "hevc",  "avc",  "xvid", "divx", "aac",  "aac2", "ac3",
    "eac3", "dts",   "dts-hd", "truehd", "atmos", "flac", "mp3",  "ddp",  "ddp5", "dd5",  "dd2",
    "ddp2", "10bit", "8bit",   "hdr",    "hdr10", "dovi", "sdr",  "opus", "vp9",  "av1"};

struct Edition {
    std::array<std::string_view, 2> words; // the second empty for one word
    std::string_view edition;
};

// EditionAt takes the first row that matches. No two rows share a first word, so their order is
// free; a one-word row put before a two-word row with the same start would hide it.
constexpr std::array<Edition, 15> Editions{{
    {{"director's", "cut"}, "Director's Cut"},
    {{"directors", "cut"}, "Director's Cut"},
    {{"director", "cut"}, "Director's Cut"},
    {{"extended", ""}, "Extended"},
    {{"unrated", ""}, "Unrated"},
    {{"uncut", ""}, "Uncut"},
    {{"uncensored", ""}, "Uncut"},
    {{"theatrical", ""}, "Theatrical"},
    {{"remastered", ""}, "Remastered"},
    {{"imax", ""}, "IMAX"},
    {{"criterion", ""}, "Criterion"},
    {{"final", "cut"}, "Final Cut"},
    {{"special", "edition"}, "Special Edition"},
    {{"ultimate", "edition"}, "Ultimate Edition"},
    {{"collectors", "edition"}, "Collector's Edition"},
}};

// Words that may follow an edition's name and belong to it: "Extended Cut", "Unrated
// Edition".
constexpr std::string_view EditionTails[] = {"cut", "edition", "version"};

} // namespace

std::optional<std::string_view> SourceOf(std::string_view word) {
    for (const auto& [spelling, source] : Sources) {
        if (word == spelling)
            return source;
    }
    return std::nullopt;
}

// Expects the spelling SourceOf returns: "WEBRip" becomes "WEB-DL", while "webrip" and any other
// text come back unchanged, still viewing the caller's characters.
std::string_view SourceFamily(std::string_view source) {
    return source == "WEBRip" ? "WEB-DL" : source;
}

std::optional<std::string> ResolutionOf(std::string_view word) {
    static const std::regex progressive("(480|540|576|720|1080|1440|2160|4320)[pi]");
    static const std::regex dimensions("\\d{3,4}x(480|540|576|720|1080|1440|2160)");
    // The last letter is cut off and "p" put on, so "1080i" also gives "1080p".
    if (std::regex_match(word.begin(), word.end(), progressive))
        return std::string(word.substr(0, word.size() - 1)) + "p";
    // Group 1 is the height: "1920x1080" gives "1080p", while "1920x800" matches nothing, as 800
    // is not a listed height.
    std::match_results<std::string_view::const_iterator> height;
    if (std::regex_match(word.begin(), word.end(), height, dimensions))
        return height[1].str() + "p";
    if (word == "4k" || word == "uhd")
        return "2160p";
    if (word == "fhd")
        return "1080p";
    return std::nullopt;
}

bool IsTechnicalTag(std::string_view word) {
    return Among(TechnicalTags, word);
}

std::optional<EditionWords> EditionAt(std::span<const std::string> words) {
    if (words.empty())
        return std::nullopt;
    for (const Edition& edition : Editions) {
        const bool twoWords = !edition.words[1].empty();
        // The size is tested before the second word is read, so {"final"} alone is no match and
        // stays within bounds.
        if (words[0] != edition.words[0] ||
            (twoWords && (words.size() < 2 || words[1] != edition.words[1])))
            continue;
        std::size_t length = twoWords ? 2 : 1;
        // One tail at most is counted: {"extended", "cut", "version"} gives length 2. A tail equal
        // to the edition's own second word is left out, so {"final", "cut", "cut"} gives 2 but
        // {"final", "cut", "edition"} gives 3.
        if (words.size() > length && Among(EditionTails, words[length]) &&
            words[length] != edition.words[1])
            ++length;
        return EditionWords{edition.edition, length};
    }
    return std::nullopt;
}

bool IsReleaseFlag(std::string_view word) {
    constexpr std::string_view words[] = {
        "repack", "proper",  "rerip", "internal", "limited", "multi", "dual", "subbed", "dubbed",
        "hybrid", "readnfo", "nf",    "amzn",     "dsnp",    "hmax",  "atvp", "hulu",   "pcok"};
    return Among(words, word);
}

bool IsAlsoAWord(std::string_view word) {
    constexpr std::string_view words[] = {"web", "dvd"};
    return Among(words, word);
}

bool IsSeasonWord(std::string_view word) {
    constexpr std::string_view words[] = {"season", "series",    "staffel",
                                          "saison", "temporada", "sezona"};
    return Among(words, word);
}

bool IsEpisodeWord(std::string_view word) {
    constexpr std::string_view words[] = {"episode", "ep", "episodio", "folge", "epizoda"};
    return Among(words, word);
}

// The extension comes without its dot: "mkv" matches, ".mkv" does not.
bool IsMediaExtension(std::string_view extension) {
    constexpr std::string_view extensions[] = {"mkv",  "mp4",  "avi",  "m4v",  "mov",  "wmv", "mpg",
                                               "mpeg", "ts",   "m2ts", "vob",  "webm", "flv", "ogm",
                                               "ogv",  "divx", "3gp",  "rmvb", "iso",  "srt", "sub",
                                               "ass",  "ssa",  "vtt",  "smi",  "idx"};
    return Among(extensions, extension);
}

bool IsPlaceholderName(std::string_view foldedWords) {
    // Only the inner group may carry numbers, each with or without a blank before it: "vts 01 1"
    // and "img0042" match, "movie 2" does not. A word of a real title after them, as in "part
    // two", also prevents the match.
    static const std::regex placeholder(
        "(video|videos|movie|movies|film|films|sample|trailer|clip|untitled|output|new|"
        "video ts|audio ts|bdmv|stream|downloads|complete|tv|tv shows|shows|series|dvd|"
        "((vts|img|mvi|dsc|dscn|vid|mov|pxl|dji|gopr|title|track|chapter|clip|cd|disc|disk|"
        "part|episode)( ?\\d+)*))",
        std::regex::optimize);
    return std::regex_match(foldedWords.begin(), foldedWords.end(), placeholder);
}

} // namespace lorvent::releases
