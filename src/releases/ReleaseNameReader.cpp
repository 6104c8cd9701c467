#include "ReleaseNameReader.h"

#include "FoldedText.h"
#include "FrameRateText.h"
#include "ReleaseTerms.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace lorvent::releases {
namespace {

using Match = std::match_results<std::string::const_iterator>;

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

struct Word {
    std::string text;
    std::string lower;
    bool bracketed = false;
    bool IsDash() const { return text.find_first_not_of("-~") == std::string::npos; }
};

// What a word (or a few words from it) tells.
// A Part ends the title ("CD1", "part2"); a PartWord ("Part 2") is read only after the title,
// since titles hold it too.
enum class Kind {
    Other,
    Dash,
    Year,
    Episodes,
    Season,
    EpisodeOnly,
    AbsoluteEpisode,
    Part,
    PartWord,
    Fact,
    Tag
};
struct Reading {
    Kind kind = Kind::Other;
    std::size_t length = 1; // in words
    int number = 0;         // a year, a season or an episode
    std::optional<int> season;
    std::vector<int> episodes;
};

Reading Telling(Kind kind, std::size_t length = 1, int number = 0) {
    return {kind, length, number, std::nullopt, {}};
}

std::string_view WithoutMediaExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && IsMediaExtension(AsciiLower(name.substr(dot + 1))))
        return name.substr(0, dot);
    return name;
}

// "YTS.MX", "www.example.org": a site's name rather than a release group's.
bool LooksLikeSite(std::string_view text) {
    static const std::regex site("(www\\..*|.*\\.[a-z]{2,4})");
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return false;
    const std::string lower =
        AsciiLower(text.substr(start, text.find_last_not_of(' ') + 1 - start));
    return std::regex_match(lower, site);
}

// Skips a site or tag before the release name: "[YTS.MX] ", "www.example.org - ",
// "[SubsPlease] " (a group's tag, kept as `leadingGroup`).
std::string_view WithoutPrefixes(std::string_view name, std::string& leadingGroup) {
    for (;;) {
        const std::size_t start = name.find_first_not_of(" ._-");
        name = name.substr(start == std::string_view::npos ? name.size() : start);
        if (name.starts_with('[')) {
            const std::size_t close = name.find(']');
            if (close == std::string_view::npos)
                return name;
            const std::string_view tag = name.substr(1, close - 1);
            if (!LooksLikeSite(tag) && leadingGroup.empty())
                leadingGroup = std::string(tag);
            name = name.substr(close + 1);
        } else if (AsciiLower(name.substr(0, 4)) == "www.") {
            const std::size_t end = name.find_first_of(" _");
            name = name.substr(end == std::string_view::npos ? name.size() : end);
        } else {
            return name;
        }
    }
}

std::vector<Word> SplitWords(std::string_view name) {
    std::vector<Word> words;
    std::string current;
    int depth = 0;
    const auto flush = [&] {
        if (!current.empty())
            words.push_back({current, AsciiLower(current), depth > 0});
        current.clear();
    };
    for (const char c : name) {
        if (c == '[' || c == '(' || c == '{') {
            flush();
            ++depth;
        } else if (c == ']' || c == ')' || c == '}') {
            flush();
            depth = std::max(0, depth - 1);
        } else if (c == ' ' || c == '.' || c == '_' || c == ',' || c == '\t') {
            flush();
        } else {
            current += c;
        }
    }
    flush();
    return words;
}

std::vector<int> EpisodeList(int first, const std::string& rest, const std::string& last) {
    static const std::regex more("(-?)e(\\d{1,3})");
    std::vector<int> episodes{first};
    const auto add = [&](int episode, bool range) {
        for (int next = episodes.back() + 1; range && next < episode && next - first < 50; ++next)
            episodes.push_back(next);
        if (episode > episodes.back())
            episodes.push_back(episode);
    };
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), more);
         it != std::sregex_iterator(); ++it)
        add(std::stoi((*it)[2].str()), (*it)[1].length() > 0);
    if (!last.empty())
        add(std::stoi(last), true);
    return episodes;
}

Reading EpisodeReading(const std::string& word) {
    static const std::regex seasonEpisodes(
        "s(\\d{1,2}) ?e(\\d{1,3})((?:-?e\\d{1,3})*)(?:-(\\d{1,3}))?");
    static const std::regex crossed("(\\d{1,2})x(\\d{2,3})");
    static const std::regex seasonAlone("s(\\d{1,2})");
    static const std::regex episodeAlone("(?:e|ep)(\\d{1,3})");
    static const std::regex seasonJoined("(?:season|series|staffel|saison)(\\d{1,2})");
    static const std::regex partJoined("(?:cd|part|pt|disc|disk)(\\d{1,2})");
    Match match;
    if (std::regex_match(word, match, seasonEpisodes))
        return {Kind::Episodes, 1, 0, std::stoi(match[1].str()),
                EpisodeList(std::stoi(match[2].str()), match[3].str(), match[4].str())};
    if (std::regex_match(word, match, crossed))
        return {Kind::Episodes, 1, 0, std::stoi(match[1].str()), {std::stoi(match[2].str())}};
    if (std::regex_match(word, match, seasonAlone) || std::regex_match(word, match, seasonJoined))
        return Telling(Kind::Season, 1, std::stoi(match[1].str()));
    if (std::regex_match(word, match, episodeAlone))
        return Telling(Kind::EpisodeOnly, 1, std::stoi(match[1].str()));
    if (std::regex_match(word, match, partJoined))
        return Telling(Kind::Part, 1, std::stoi(match[1].str()));
    return Telling(Kind::Other);
}

bool IsYear(const std::string& word) {
    return word.size() == 4 && AllDigits(word) &&
           (word.starts_with("19") || word.starts_with("20"));
}

// What the word at `at` tells; `piece` is the word itself, or what stands before its
// "-GROUP".
Reading ReadWordPart(const std::vector<std::string>& lower, std::size_t at,
                     const std::string& piece) {
    const std::size_t left = lower.size() - at;
    if (piece.find_first_not_of("-~") == std::string::npos)
        return Telling(Kind::Dash);
    if (IsYear(piece))
        return Telling(Kind::Year, 1, std::stoi(piece));
    if (Reading episode = EpisodeReading(piece); episode.kind != Kind::Other)
        return episode;
    const bool numberFollows = left > 1 && AllDigits(lower[at + 1]) && lower[at + 1].size() <= 3;
    if (numberFollows && IsSeasonWord(piece))
        return Telling(Kind::Season, 2, std::stoi(lower[at + 1]));
    if (numberFollows && IsEpisodeWord(piece))
        return Telling(Kind::EpisodeOnly, 2, std::stoi(lower[at + 1]));
    if (numberFollows && (piece == "cd" || piece == "part"))
        return Telling(piece == "cd" ? Kind::Part : Kind::PartWord, 2, std::stoi(lower[at + 1]));
    if (SourceOf(piece) || ResolutionOf(piece))
        return Telling(IsAlsoAWord(piece) ? Kind::Tag : Kind::Fact);
    static const std::regex rate("(\\d{2}(?:\\.\\d{1,3})?)fps");
    static const std::regex fraction("\\d{1,3}fps");
    if (std::regex_match(piece, rate))
        return Telling(Kind::Fact);
    if (AllDigits(piece) && piece.size() == 2 && left > 1 &&
        std::regex_match(lower[at + 1], fraction))
        return Telling(Kind::Fact, 2);
    if (const auto edition = EditionAt(std::span(lower).subspan(at)))
        return Telling(Kind::Fact, edition->length);
    if (IsTechnicalTag(piece))
        return Telling(Kind::Tag);
    return Telling(Kind::Other);
}

Reading ReadWord(const std::vector<std::string>& lower, std::size_t at) {
    const std::string& word = lower[at];
    Reading reading = ReadWordPart(lower, at, word);
    const std::size_t dash = word.rfind('-');
    if (reading.kind == Kind::Other && dash != std::string::npos && dash > 0)
        reading = ReadWordPart(lower, at, word.substr(0, dash));
    return reading;
}

// The facts of the words from `at`, the first of each kind kept.
void ReadFacts(const std::vector<Word>& words, const std::vector<std::string>& lower,
               std::size_t at, const Reading& reading, ReleaseFacts& facts) {
    switch (reading.kind) {
    case Kind::Episodes:
        if (facts.episodes.empty()) {
            facts.season = facts.season.value_or(*reading.season);
            facts.episodes = reading.episodes;
        }
        return;
    case Kind::Season:
        facts.season = facts.season.value_or(reading.number);
        return;
    case Kind::EpisodeOnly:
    case Kind::AbsoluteEpisode:
        if (facts.episodes.empty()) {
            facts.episodes = {reading.number};
            facts.absoluteEpisode = reading.kind == Kind::AbsoluteEpisode;
        }
        return;
    case Kind::Part:
    case Kind::PartWord:
        facts.part = facts.part.value_or(reading.number);
        return;
    case Kind::Fact:
    case Kind::Tag:
        break;
    default:
        return;
    }
    std::string word = lower[at];
    if (const std::size_t dash = word.rfind('-'); !SourceOf(word) && dash != std::string::npos)
        word = word.substr(0, dash);
    if (const auto source = SourceOf(word); source && facts.source.empty())
        facts.source = *source;
    if (const auto resolution = ResolutionOf(word); resolution && facts.resolution.empty())
        facts.resolution = *resolution;
    if (const auto edition = EditionAt(std::span(lower).subspan(at));
        edition && facts.edition.empty())
        facts.edition = edition->edition;
    static const std::regex rate("(\\d{2}(?:\\.\\d{1,3})?)fps");
    Match match;
    if (!facts.frameRate && std::regex_match(word, match, rate))
        facts.frameRate = ReadFrameRate(match[1].str());
    else if (!facts.frameRate && reading.length == 2 && AllDigits(word))
        facts.frameRate = ReadFrameRate(
            word + "." + words[at + 1].lower.substr(0, words[at + 1].lower.size() - 3));
}

// The group after the last "-" of the last word outside brackets, such as "GRP" in
// "x264-GRP"; empty when that word is no fact with a group.
std::string TrailingGroup(const std::vector<Word>& words, std::size_t from) {
    for (std::size_t at = words.size(); at > from; --at) {
        const Word& word = words[at - 1];
        // "XviD-GRP.CD2": the part of a split movie follows the group.
        if (word.bracketed || word.IsDash() || EpisodeReading(word.lower).kind == Kind::Part)
            continue;
        const std::size_t dash = word.text.rfind('-');
        if (dash == std::string::npos || dash == 0 ||
            ReadWordPart({word.lower}, 0, word.lower).kind != Kind::Other)
            return {};
        // "x264-GRP", "BluRay-GRP", "5.1-GRP"; not "Re-Entry", an episode's title.
        const std::string before = word.lower.substr(0, dash);
        if (ReadWordPart({before}, 0, before).kind == Kind::Other && !AllDigits(before) &&
            !IsReleaseFlag(before))
            return {};
        const std::string group = word.text.substr(dash + 1);
        const std::string lower = AsciiLower(group);
        const bool alphanumeric = std::all_of(group.begin(), group.end(),
                                              [](unsigned char c) { return std::isalnum(c) != 0; });
        if (!alphanumeric || group.empty() || SourceOf(lower) || ResolutionOf(lower) ||
            IsTechnicalTag(lower))
            return {};
        return group;
    }
    return {};
}

// The number of an episode counted from the show's start, as "[Group] Title - 07 (1080p)"
// and "Title - 112 [1080p]" name it: after a title and a lone dash, before brackets, another
// dash or the end. A year there is the year.
std::optional<int> AbsoluteEpisodeAt(const std::vector<Word>& words, std::size_t at) {
    static const std::regex number("(\\d{2,4})(?:v\\d)?");
    Match match;
    const Word& word = words[at];
    if (at < 2 || !words[at - 1].IsDash() || word.bracketed ||
        !std::regex_match(word.lower, match, number) || IsYear(match[1].str()))
        return std::nullopt;
    if (at + 1 < words.size() && !words[at + 1].bracketed && !words[at + 1].IsDash())
        return std::nullopt;
    return std::stoi(match[1].str());
}

std::string JoinedTitle(const std::vector<Word>& words, std::size_t end) {
    std::string title;
    for (std::size_t at = 0; at < end; ++at) {
        if (!words[at].IsDash())
            title += (title.empty() ? "" : " ") + words[at].text;
    }
    return title;
}

std::string FoldedWords(const std::string& title) {
    std::string folded;
    std::size_t start = 0;
    while (start <= title.size()) {
        std::size_t end = title.find(' ', start);
        end = end == std::string::npos ? title.size() : end;
        folded += (folded.empty() ? "" : " ") + FoldForMatching(title.substr(start, end - start));
        start = end + 1;
    }
    return folded;
}

bool HasReleaseFacts(const ReleaseFacts& facts) {
    return facts.year || facts.season || facts.IsEpisode() || !facts.group.empty() ||
           !facts.source.empty() || !facts.resolution.empty() || !facts.edition.empty() ||
           facts.frameRate;
}

// The facts of a folder's name; "Specials" is the folder of a show's season 0.
ReleaseFacts ReadFolderName(const std::string& name) {
    ReleaseFacts facts = ReadReleaseName(name);
    if (facts.title.empty() || FoldedWords(facts.title) != "specials")
        return facts;
    facts.title.clear();
    facts.season = facts.season.value_or(0);
    return facts;
}

// The number a name starts with, alone or before a separator: "03 - The Ferry", "12.mkv".
std::optional<int> LeadingNumber(std::string_view name) {
    static const std::regex numbered("(\\d{1,3})(?:[ ._-].*)?");
    Match match;
    const std::string text(name);
    if (!std::regex_match(text, match, numbered))
        return std::nullopt;
    return std::stoi(match[1].str());
}

// Takes the release facts that `facts` lacks from `other`, a folder's name of the same movie.
void FillMissing(ReleaseFacts& facts, const ReleaseFacts& other) {
    for (auto [mine, theirs] :
         {std::pair{&facts.group, &other.group}, std::pair{&facts.source, &other.source},
          std::pair{&facts.resolution, &other.resolution},
          std::pair{&facts.edition, &other.edition}}) {
        if (mine->empty())
            *mine = *theirs;
    }
    if (!facts.frameRate)
        facts.frameRate = other.frameRate;
}

} // namespace

ReleaseFacts ReadReleaseName(std::string_view name) {
    std::string leadingGroup;
    const std::vector<Word> words =
        SplitWords(WithoutPrefixes(WithoutMediaExtension(name), leadingGroup));
    std::vector<std::string> lower;
    for (const Word& word : words)
        lower.push_back(word.lower);

    std::vector<Reading> readings(words.size());
    std::size_t titleEnd = words.size();
    for (std::size_t at = 0; at < words.size(); at += readings[at].length) {
        readings[at] = ReadWord(lower, at);
        if (readings[at].kind == Kind::Other) {
            if (const std::optional<int> episode = AbsoluteEpisodeAt(words, at))
                readings[at] = Telling(Kind::AbsoluteEpisode, 1, *episode);
        }
        const Kind kind = readings[at].kind;
        if (titleEnd == words.size() && kind != Kind::Other && kind != Kind::Dash &&
            kind != Kind::Year && kind != Kind::PartWord &&
            !(kind == Kind::Tag && IsAlsoAWord(lower[at])))
            titleEnd = at;
    }
    // The year is the last one before the title ends; one that starts the name is its title.
    std::size_t yearAt = 0;
    for (std::size_t at = 1; at < titleEnd; at += readings[at].length) {
        if (readings[at].kind == Kind::Year)
            yearAt = at;
    }
    const std::size_t titleWords = yearAt > 0 ? yearAt : titleEnd;

    ReleaseFacts facts;
    facts.title = JoinedTitle(words, titleWords);
    if (yearAt > 0)
        facts.year = readings[yearAt].number;
    for (std::size_t at = titleWords; at < words.size(); at += readings[at].length)
        ReadFacts(words, lower, at, readings[at], facts);
    // "Title S2 - 07": the seventh episode of the second season.
    if (facts.season)
        facts.absoluteEpisode = false;
    // An episode's "Part 2" is its own title's ("The Finale Part 2"), no part of a split file.
    if (facts.IsEpisode())
        facts.part.reset();
    facts.group = titleEnd < words.size() ? TrailingGroup(words, titleEnd) : std::string();
    if (facts.group.empty())
        facts.group = leadingGroup;

    const std::string folded = FoldedWords(facts.title);
    const bool numberOnly = AllDigits(FoldForMatching(facts.title));
    if ((IsPlaceholderName(folded) && !HasReleaseFacts(facts)) ||
        (numberOnly && (facts.title.starts_with('0') || !HasReleaseFacts(facts))))
        facts.title.clear();
    return facts;
}

ReleaseFacts ReadMovieRelease(const std::filesystem::path& moviePath) {
    const std::string fileName = moviePath.filename().string();
    ReleaseFacts facts = ReadReleaseName(fileName);
    // A DVD's title files are parts of a movie: no subtitle of the whole movie fits one.
    static const std::regex dvdTitleFile("vts_\\d+_\\d+\\.vob");
    if (std::regex_match(AsciiLower(fileName), dvdTitleFile))
        return facts;
    std::filesystem::path folder = moviePath.parent_path();
    const ReleaseFacts parent = ReadFolderName(folder.filename().string());
    // "Show/Season 2/03 - The Ferry.mkv": in a season's folder, a name that starts with a
    // number is an episode's, and what follows is the episode's own title.
    if (!facts.IsEpisode() && parent.season && !parent.IsEpisode()) {
        if (const std::optional<int> episode = LeadingNumber(WithoutMediaExtension(fileName))) {
            facts.title.clear();
            facts.year.reset();
            facts.episodes = {*episode};
            facts.absoluteEpisode = false;
        }
    }
    // "Show/Season 2/Show - 03 - The Ferry.mkv": a season's folder numbers its episodes.
    if (facts.absoluteEpisode && parent.season) {
        facts.season = parent.season;
        facts.absoluteEpisode = false;
    }
    // "Heat (1995)/heat.mkv": the folder names the same movie and tells more of it.
    if (!facts.IsEpisode() && !parent.IsEpisode() && !facts.title.empty() &&
        FoldedWords(facts.title) == FoldedWords(parent.title)) {
        facts.year = facts.year ? facts.year : parent.year;
        FillMissing(facts, parent);
    }
    for (int level = 0; level < 3 && !facts.Searchable() && folder.has_filename(); ++level) {
        const ReleaseFacts above = ReadFolderName(folder.filename().string());
        folder = folder.parent_path();
        if (!facts.season && above.season) {
            facts.season = above.season;
            facts.absoluteEpisode = false;
        }
        facts.part = facts.part ? facts.part : above.part;
        // Any folder has a name: only one that names a release ("Heat (1995)") or the show
        // of an episode gives its title.
        if (above.title.empty() || (!facts.IsEpisode() && !HasReleaseFacts(above)))
            continue;
        if (facts.title.empty()) {
            facts.title = above.title;
            facts.year = facts.year ? facts.year : above.year;
        }
        FillMissing(facts, above);
    }
    return facts;
}

} // namespace lorvent::releases
