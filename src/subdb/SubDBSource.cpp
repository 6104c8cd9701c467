#include "SubDBSource.h"

#include "platform/ServiceSettings.h"

namespace lorvent::subdb {
namespace {

// The file name whose extension a hit takes.
constexpr std::string_view SubtitleName = ".sub";

bool StartsUtf8Character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string SubDBLanguageCode(const SourceLanguage& language) {
    const std::string& code = language.lowerCase;
    std::size_t end = 0;
    for (int characters = 0; end < code.size(); ++end) {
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
    SubDBAnswer answer = m_client.SubDBDownload(movie.subdbHash, SubDBLanguageCode(language));
    switch (answer.outcome) {
    case SubDBOutcome::NotFound:
        return {};
    case SubDBOutcome::Failed:
        throw SourceFailure(SourceStep::Search, FailureReach::Movie, answer.failureCause);
    case SubDBOutcome::Unreachable:
        throw SourceFailure(SourceStep::Search, FailureReach::Unreachable, answer.failureCause);
    case SubDBOutcome::Hit:
        break;
    }
    SearchOutcome outcome;
    outcome.listedCount = 1;
    outcome.candidates.push_back({0, {}, std::string(SubtitleName), std::move(answer.subtitle)});
    return outcome;
}

FetchedSubtitle SubDBSource::Fetch(const SubtitleCandidate& candidate) {
    return {candidate.bytes.value_or(std::string()), candidate.fileName, {}};
}

} // namespace lorvent::subdb
