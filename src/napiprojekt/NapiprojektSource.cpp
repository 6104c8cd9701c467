/*
 * Joins the hash, the client and the file name choice into one subtitle source. Search does all
 * the work: it hashes the movie, requests the subtitle and stores its bytes in the candidate, from
 * which Fetch later takes them without another request.
 */
#include "NapiprojektSource.h"

#include "NapiprojektAnswer.h"
#include "NapiprojektHash.h"

namespace lorvent::napiprojekt {

NapiprojektSource::NapiprojektSource(HttpClient http, std::string endpoint)
    : m_client(std::move(http), std::move(endpoint)) {}

std::optional<Phrase> NapiprojektSource::WhyNotAsked(const MovieKeys&,
                                                     const SourceLanguage& language) const {
    if (language.lowerCase != "pol")
        //: Why a service was not asked: follows "not asked (".
        return LORVENT_PHRASE("NapiprojektSource", "Polish subtitles only");
    return std::nullopt;
}

SearchOutcome NapiprojektSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    // Repeated here so that a direct call for another language neither reads the movie nor sends a
    // request.
    if (WhyNotAsked(movie, language))
        return {};
    std::optional<std::string> subtitle;
    try {
        subtitle = m_client.PolishSubtitle(NapiprojektHash(movie.path));
    } catch (const HttpError& error) {
        // How far an HTTP failure reaches depends on its kind, so it is handled apart from the
        // other exceptions.
        throw RequestFailure(SourceStep::Search, error,
                             {.outOfReach = FailureReach::Unreachable,
                              .noAnswer = FailureReach::Movie,
                              .sessionRefused = FailureReach::Source,
                              .requestRefused = FailureReach::Movie});
    } catch (const std::exception& error) {
        // Takes in a movie that cannot be hashed and an answer that cannot be read; their messages
        // have no full stop, so one is added.
        throw SourceFailure(SourceStep::Search, FailureReach::Movie,
                            std::string(error.what()) + ".");
    }
    if (!subtitle)
        return {};
    SearchOutcome outcome;
    outcome.listedCount = 1;
    // The name is worked out from the bytes before they are moved into the candidate.
    std::string name = SubtitleFileName(*subtitle);
    outcome.candidates.push_back({0, {}, std::move(name), std::move(*subtitle)});
    return outcome;
}

FetchedSubtitle NapiprojektSource::Fetch(const SubtitleCandidate& candidate) {
    // A candidate without bytes gives an empty subtitle.
    return {candidate.bytes.value_or(std::string()), candidate.fileName, {}};
}

} // namespace lorvent::napiprojekt
