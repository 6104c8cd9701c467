/*
 * Answers a run's search and fetch calls through SubDLClient and turns exceptions from them into a
 * SourceFailure that tells how far the trouble reaches. Search spreads the answer into one entry
 * per subtitle and release and lets BestByName choose; Fetch downloads a candidate's link and
 * unpacks it. Only the client and the name choice are kept, so neither call relies on state left
 * by the other.
 */
#include "SubDLSource.h"

#include "sources/NameSearch.h"
#include "sources/SubtitleArchive.h"
#include "sources/SubtitleExtensions.h"
#include "sources/SubtitleTarget.h"

namespace lorvent::subdl {
namespace {

// What reaches beyond one movie: the key, the pace of requests, the service itself.
SourceFailure Failure(SourceStep step) {
    // Call this only from a catch block: it is passed the step and the reaches but no exception,
    // so the one being handled is all it can go by.
    return HandledRequestFailure(step, {.outOfReach = FailureReach::Source,
                                        .noAnswer = FailureReach::Source,
                                        .sessionRefused = FailureReach::Source,
                                        .requestRefused = FailureReach::Movie});
}

} // namespace

SubDLSource::SubDLSource(HttpClient http, SubDLClientSettings settings, NameChoice byName)
    : m_client(std::move(http), std::move(settings)), m_byName(byName) {}

SearchOutcome SubDLSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    SubDLSearchAnswer answer;
    try {
        // The language code is converted inside the try as well, so a language SubDL has no code
        // for also ends as a failure of the search step.
        answer = m_client.Search(SubDLLanguageCode(language.code), NameQueryOf(movie.release));
    } catch (const std::exception&) {
        throw Failure(SourceStep::Search);
    }
    // A subtitle that lists three releases gives three entries with the same link, and one that
    // lists none cannot be chosen. A movie the service does not know leaves this empty.
    std::vector<NamedResult> named;
    for (const SubDLSubtitle& subtitle : answer.subtitles) {
        // A subtitle may fit several releases; the one that fits the movie best speaks for it.
        // Its archive names its file, which is nearly always SubRip.
        for (const std::string& release : subtitle.releases)
            named.push_back({ServiceRelease(release, answer.title, answer.year, subtitle.season,
                                            subtitle.episode),
                             0, release, subtitle.url, SubRipName(subtitle.url),
                             SubtitleKind{.hearingImpaired = subtitle.hearingImpaired}});
    }
    return BestByName(movie.release, named, m_byName);
}

FetchedSubtitle SubDLSource::Fetch(const SubtitleCandidate& candidate) {
    try {
        std::optional<ArchiveMember> member = ReadFirstArchiveMember(
            m_client.Download(candidate.link), HasSubtitleExtension, fixed::MaxSubtitleFileBytes);
        // Thrown inside the try, so an archive without a subtitle file is reported as a failed
        // download, just as a refused request is.
        if (!member)
            throw SubtitleArchiveError("The archive from SubDL holds no subtitle file");
        const std::string name(LastComponent(member->storedName));
        return {std::move(member->bytes), name, name};
    } catch (const std::exception&) {
        throw Failure(SourceStep::Download);
    }
}

void SubDLSource::CheckKey() {
    // What the search finds does not matter: even an answer that does not know the movie passes,
    // since only an exception counts against the key.
    try {
        (void)m_client.Search("EN", {"Heat", 1995, std::nullopt, std::nullopt});
    } catch (const std::exception&) {
        throw Failure(SourceStep::Login);
    }
}

} // namespace lorvent::subdl
