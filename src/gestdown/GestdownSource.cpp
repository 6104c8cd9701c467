#include "GestdownSource.h"

#include "releases/FoldedText.h"
#include "releases/ReleaseNameReader.h"
#include "sources/NameSearch.h"

namespace lorvent::gestdown {
namespace {

SourceFailure Failure(SourceStep step) {
    return HandledRequestFailure(step, {.outOfReach = FailureReach::Unreachable,
                                        .noAnswer = FailureReach::Movie,
                                        .sessionRefused = FailureReach::Source,
                                        .requestRefused = FailureReach::Movie});
}

// "Show Name (US)" for "Show Name": the service tells shows of one name apart in brackets.
std::string WithoutBracketedEnd(const std::string& name) {
    const std::size_t open = name.rfind(" (");
    return open != std::string::npos && name.ends_with(')') ? name.substr(0, open) : name;
}

} // namespace

releases::ReleaseFacts GestdownRelease(const GestdownEpisode& episode, std::string_view version) {
    releases::ReleaseFacts made =
        ServiceRelease(version, episode.show, std::nullopt, episode.season, episode.number);
    const releases::ReleaseFacts read = releases::ReadReleaseName(version);
    if (made.group.empty() && !read.title.empty() && read.title.find(' ') == std::string::npos)
        made.group = read.title;
    return made;
}

GestdownSource::GestdownSource(HttpClient http, GestdownClientSettings settings, NameChoice byName)
    : m_client(std::move(http), std::move(settings)), m_byName(byName) {}

std::optional<std::string> GestdownSource::ShowId(const std::string& title) {
    if (const auto known = m_showIds.find(title); known != m_showIds.end())
        return known->second;
    std::optional<std::string> id;
    const std::string wanted = releases::FoldForMatching(title);
    const std::vector<GestdownShow> shows = m_client.FindShows(title);
    for (const bool exact : {true, false}) {
        for (const GestdownShow& show : shows) {
            const std::string name = exact ? show.name : WithoutBracketedEnd(show.name);
            if (!id && releases::FoldForMatching(name) == wanted)
                id = show.id;
        }
    }
    m_showIds[title] = id;
    return id;
}

SearchOutcome GestdownSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    const releases::ReleaseFacts& release = movie.release;
    if (!release.IsEpisode() || !release.season)
        return {};
    std::optional<GestdownEpisode> episode;
    try {
        const std::string code = GestdownLanguageCode(language.code);
        if (const std::optional<std::string> show = ShowId(release.title))
            episode = m_client.Subtitles(*show, *release.season, release.episodes.front(), code);
    } catch (const std::exception&) {
        throw Failure(SourceStep::Search);
    }
    if (!episode)
        return {};
    std::vector<NamedResult> named;
    for (const GestdownSubtitle& subtitle : episode->subtitles) {
        if (!subtitle.completed)
            continue;
        named.push_back({GestdownRelease(*episode, subtitle.version), subtitle.downloadCount,
                         subtitle.version, subtitle.downloadUri,
                         episode->show + " " + subtitle.version + ".srt",
                         SubtitleKind{.hearingImpaired = subtitle.hearingImpaired}});
    }
    return BestByName(release, named, m_byName);
}

FetchedSubtitle GestdownSource::Fetch(const SubtitleCandidate& candidate) {
    try {
        return {m_client.Download(candidate.link), candidate.fileName, {}};
    } catch (const std::exception&) {
        throw Failure(SourceStep::Download);
    }
}

} // namespace lorvent::gestdown
