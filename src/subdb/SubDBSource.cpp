/*
 * Turns the client's answer into the form a run expects. The search already brings the subtitle,
 * so Search puts its bytes in the one candidate and Fetch hands them out without another request.
 * Failures are rethrown as SourceFailure with the reach they have in the run.
 */
#include "SubDBSource.h"

#include "platform/ServiceSettings.h"

namespace lorvent::subdb {
namespace {

// The file name whose extension a hit takes.
constexpr std::string_view SubtitleName = ".sub";

bool StartsUtf8Character(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string SubDBLanguageCode(const SourceLanguage& language) {
    const std::string& code = language.lowerCase;
    std::size_t end = 0;
    for (int characters = 0; end < code.size(); ++end) {
        // Only starting bytes are counted, so a character is never cut in half. For "hrv" the "v"
        // is the third start and stops the loop at 2, giving "hr"; a shorter code is kept whole.
        if (StartsUtf8Character(code[end]) && ++characters > 2)
            break;
    }
    return code.substr(0, end);
}

SubDBSource::SubDBSource(SubDBClient client) : m_client(std::move(client)) {}

std::string_view SubDBSource::Label() const {
    return fixed::SubDBLabel;
}

SearchOutcome SubDBSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    std::optional<std::string> subtitle;
    try {
        subtitle = m_client.SubDBDownload(movie.subdbHash, SubDBLanguageCode(language));
    } catch (const HttpError& error) {
        // Only a host out of reach counts beyond this movie; the other failures leave the source
        // in use for the next one.
        throw RequestFailure(SourceStep::Search, error,
                             {.outOfReach = FailureReach::Unreachable,
                              .noAnswer = FailureReach::Movie,
                              .sessionRefused = FailureReach::Movie,
                              .requestRefused = FailureReach::Movie});
    } catch (const std::exception& error) {
        throw SourceFailure(SourceStep::Search, FailureReach::Movie, error.what());
    }
    if (!subtitle)
        return {};
    SearchOutcome outcome;
    outcome.listedCount = 1;
    // The link stays empty, as there is nothing left to fetch.
    outcome.candidates.push_back({0, {}, std::string(SubtitleName), std::move(*subtitle)});
    return outcome;
}

FetchedSubtitle SubDBSource::Fetch(const SubtitleCandidate& candidate) {
    return {candidate.bytes.value_or(std::string()), candidate.fileName, {}};
}

} // namespace lorvent::subdb
