#include "GestdownSource.h"

#include "languages/ServiceLanguageCodes.h"
#include "releases/FoldedText.h"
#include "releases/ReleaseNameReader.h"
#include "sources/NameSearch.h"

#include <algorithm>

namespace lorvent::gestdown {
namespace {

constexpr RequestFailureReaches Reaches{.outOfReach = FailureReach::Unreachable,
                                        .noAnswer = FailureReach::Movie,
                                        .sessionRefused = FailureReach::Source,
                                        .requestRefused = FailureReach::Movie};

SourceFailure Failure(SourceStep step) {
    SourceFailure failure = HandledRequestFailure(step, Reaches);
    try {
        throw;
    } catch (const HttpProtocolError& error) {
        // The waits for a refresh are spent: asking again in this run would wait in vain.
        if (error.Status() == 423)
            return SourceFailure::Refusal(step, FailureReach::Source, failure.Cause());
    } catch (...) {
    }
    return failure;
}

// The shortest name the show search takes.
constexpr std::size_t ShortestShowName = 3;

// "Show Name" for "Show Name (US)": the service tells shows of one name apart in brackets.
std::string WithoutBracketedEnd(const std::string& name) {
    const std::size_t open = name.rfind(" (");
    return open != std::string::npos && name.ends_with(')') ? name.substr(0, open) : name;
}

// The names the show titled `title` may be listed under, in the order they are searched for:
// with the year `year` in brackets, as it is, and, for a title that ends in a country's code
// ("The Office US"), with the code in brackets. A search for a name the service lists as it
// is answers that show alone.
std::vector<std::string> SearchedNames(const std::string& title, std::optional<int> year) {
    std::vector<std::string> names;
    if (year)
        names.push_back(title + " (" + std::to_string(*year) + ")");
    names.push_back(title);
    const std::size_t blank = title.rfind(' ');
    const std::string_view last =
        blank == std::string::npos ? std::string_view() : std::string_view(title).substr(blank + 1);
    if (last.size() == 2 && std::ranges::all_of(last, [](char c) { return c >= 'A' && c <= 'Z'; }))
        names.push_back(title.substr(0, blank) + " (" + std::string(last) + ")");
    return names;
}

// The id of the show of `shows` that is the one titled `title` of `year`: listed with that
// year in brackets, else as the title itself, else with anything else in brackets after it
// (another year, a country), the first such listed.
std::optional<std::string> ShowOf(const std::vector<GestdownShow>& shows, const std::string& title,
                                  std::optional<int> year) {
    const std::string wanted = releases::FoldForMatching(title);
    const std::string withYear =
        year ? releases::FoldForMatching(title + " " + std::to_string(*year)) : std::string();
    for (const GestdownShow& show : shows) {
        if (year && releases::FoldForMatching(show.name) == withYear)
            return show.id;
    }
    for (const bool exact : {true, false}) {
        for (const GestdownShow& show : shows) {
            const std::string name = exact ? show.name : WithoutBracketedEnd(show.name);
            if (releases::FoldForMatching(name) == wanted)
                return show.id;
        }
    }
    return std::nullopt;
}

} // namespace

releases::ReleaseFacts GestdownRelease(const GestdownEpisode& episode, std::string_view version,
                                       std::string_view title) {
    releases::ReleaseFacts made =
        ServiceRelease(version, title, std::nullopt, episode.season, episode.number);
    const releases::ReleaseFacts read = releases::ReadReleaseName(version);
    if (made.group.empty() && !read.title.empty() && read.title.find(' ') == std::string::npos)
        made.group = read.title;
    return made;
}

GestdownSource::GestdownSource(HttpClient http, GestdownClientSettings settings)
    : m_client(std::move(http), std::move(settings)) {}

std::optional<std::string> GestdownSource::ShowId(const std::string& title,
                                                  std::optional<int> year) {
    const std::string key = title + "\n" + (year ? std::to_string(*year) : std::string());
    if (const auto known = m_showIds.find(key); known != m_showIds.end())
        return known->second;
    std::optional<std::string> id;
    for (const std::string& name : SearchedNames(title, year)) {
        id = ShowOf(m_client.FindShows(name), title, year);
        if (id)
            break;
    }
    m_showIds[key] = id;
    return id;
}

// Each follows "not asked (".
std::optional<Phrase> GestdownSource::WhyNotAsked(const MovieKeys& movie,
                                                  const SourceLanguage& language) const {
    const releases::ReleaseFacts& release = movie.release;
    if (!release.IsEpisode())
        return LORVENT_PHRASE("GestdownSource", "TV episodes only");
    if (!release.season)
        return LORVENT_PHRASE("GestdownSource", "the name tells no season");
    if (release.title.empty())
        return LORVENT_PHRASE("GestdownSource", "the name tells no show");
    const auto characters = std::ranges::count_if(
        release.title, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
    if (static_cast<std::size_t>(characters) < ShortestShowName)
        return LORVENT_PHRASE("GestdownSource", "the show's name has fewer than %1 characters")
            .With(std::to_string(ShortestShowName));
    try {
        (void)GestdownLanguageCode(language.code);
    } catch (const languages::LanguageCodeError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

SearchOutcome GestdownSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    if (WhyNotAsked(movie, language))
        return {};
    const releases::ReleaseFacts& release = movie.release;
    std::optional<GestdownEpisode> episode;
    try {
        if (const std::optional<std::string> show = ShowId(release.title, release.year))
            episode = m_client.Subtitles(*show, *release.season, release.episodes.front(),
                                         GestdownLanguageCode(language.code));
    } catch (const std::exception&) {
        throw Failure(SourceStep::Search);
    }
    if (!episode)
        return {};
    std::vector<NamedResult> named;
    for (const GestdownSubtitle& subtitle : episode->subtitles) {
        if (!subtitle.completed)
            continue;
        // The show searched for by the movie's title is the show of its subtitles, whatever
        // the service adds to its name.
        named.push_back({GestdownRelease(*episode, subtitle.version, release.title),
                         subtitle.downloadCount, subtitle.version, subtitle.downloadUri,
                         episode->show + " " + subtitle.version + ".srt",
                         SubtitleKind{.hearingImpaired = subtitle.hearingImpaired}});
    }
    // Every result that fits is kept, for the run to order by the hearing-impaired choice and
    // to try the next where one does not fit the movie.
    return BestByName(release, named, {.alternatives = true});
}

FetchedSubtitle GestdownSource::Fetch(const SubtitleCandidate& candidate) {
    try {
        return {m_client.Download(candidate.link), candidate.fileName, {}};
    } catch (const std::exception&) {
        throw Failure(SourceStep::Download);
    }
}

} // namespace lorvent::gestdown
