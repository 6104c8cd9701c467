#include "SubDLSource.h"

#include "platform/AsciiText.h"
#include "platform/FailureCause.h"
#include "sources/NameSearch.h"
#include "sources/SubtitleArchive.h"
#include "sources/SubtitleTarget.h"

#include <array>

namespace lorvent::subdl {
namespace {

// What reaches beyond one movie: the key, the pace of requests, the service itself.
SourceFailure Failure(SourceStep step) {
    try {
        throw;
    } catch (const HttpTransportError& error) {
        return SourceFailure(step, FailureReach::Source, PlainCause(error));
    } catch (const HttpProtocolError& error) {
        const long status = error.Status();
        const bool session = status == 401 || status == 403 || status == 429;
        return SourceFailure(step, session ? FailureReach::Source : FailureReach::Movie,
                             PlainCause(error));
    } catch (const std::exception& error) {
        return SourceFailure(step, FailureReach::Movie, std::string(error.what()) + ".");
    }
}

bool IsSubtitleFileName(std::string_view name) {
    constexpr std::array<std::string_view, 6> extensions{".srt", ".ass", ".ssa",
                                                         ".sub", ".vtt", ".smi"};
    const std::string lower = AsciiLowerCase(name);
    for (const std::string_view extension : extensions) {
        if (lower.ends_with(extension))
            return true;
    }
    return false;
}

} // namespace

SubDLSource::SubDLSource(HttpClient http, SubDLClientSettings settings)
    : m_client(std::move(http), std::move(settings)) {}

SearchOutcome SubDLSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    SubDLSearchAnswer answer;
    try {
        answer = m_client.Search(SubDLLanguageCode(language.code), NameQueryOf(movie.release));
    } catch (const std::exception&) {
        throw Failure(SourceStep::Search);
    }
    std::vector<NamedResult> named;
    for (const SubDLSubtitle& subtitle : answer.subtitles) {
        // A subtitle may fit several releases; the one that fits the movie best speaks for it.
        for (const std::string& release : subtitle.releases)
            named.push_back({ServiceRelease(release, answer.title, answer.year, subtitle.season,
                                            subtitle.episode),
                             0, release, subtitle.url, std::string(LastComponent(subtitle.url)),
                             SubtitleKind{.hearingImpaired = subtitle.hearingImpaired}});
    }
    return BestByName(movie.release, named);
}

FetchedSubtitle SubDLSource::Fetch(const SubtitleCandidate& candidate) {
    try {
        std::optional<ArchiveMember> member = ReadFirstArchiveMember(
            m_client.Download(candidate.link), IsSubtitleFileName, fixed::MaxSubtitleFileBytes);
        if (!member)
            throw SubtitleArchiveError("The archive from SubDL holds no subtitle file");
        const std::string name(LastComponent(member->storedName));
        return {std::move(member->bytes), name, name};
    } catch (const std::exception&) {
        throw Failure(SourceStep::Download);
    }
}

void SubDLSource::CheckKey() {
    try {
        (void)m_client.Search("EN", {"Heat", 1995, std::nullopt, std::nullopt});
    } catch (const std::exception&) {
        throw Failure(SourceStep::Login);
    }
}

} // namespace lorvent::subdl
