/*
 * Plays a subtitle source from a script, so that a test can decide what is found or fails and then
 * read the order of the calls. Search looks up its answer and makes links that Fetch turns into
 * the subtitle's bytes. Calls are noted before a failure is thrown, so failed ones are listed too.
 */
#include "ScriptedSource.h"

#include <memory>

namespace lorvent::test {

// The list is held by reference and must outlive the source.
ScriptedSource::ScriptedSource(SourceScript script, std::vector<std::string>& calls)
    : m_script(std::move(script)), m_calls(calls) {}

void ScriptedSource::Called(const std::string& call) {
    m_calls.push_back(m_script.label + " " + call);
}

bool ScriptedSource::Start(std::span<const SourceLanguage> languages) {
    std::string call = "Start";
    for (const SourceLanguage& language : languages)
        call += " " + language.code;
    Called(call);
    // A scripted failure wins over refusesToStart, which is a quiet false without a cause.
    if (m_script.startFailure)
        throw SourceFailure(SourceStep::Login, *m_script.startFailure,
                            m_script.label + " broke down");
    return !m_script.refusesToStart;
}

SearchOutcome ScriptedSource::Search(const MovieKeys& movie, const SourceLanguage& language) {
    // The movie Heat.mkv in HRV is looked up as "Heat HRV"; a key that is missing means nothing
    // found, not an error.
    const std::string asked = movie.path.stem().string() + " " + language.code;
    Called("Search " + asked);
    const auto scripted = m_script.answers.find(asked);
    if (scripted == m_script.answers.end())
        return {};
    const ScriptedAnswer& answer = scripted->second;
    if (answer.failure)
        throw SourceFailure(SourceStep::Search, *answer.failure, m_script.label + " broke down");
    SearchOutcome outcome;
    outcome.listedCount = answer.found;
    // Positions count from 0 but links from 1: with 2 found they are "Heat HRV 1" and "Heat HRV
    // 2".
    for (int position = 0; position < answer.found; ++position)
        outcome.candidates.push_back(
            {position, asked + " " + std::to_string(position + 1), "subtitle.srt", std::nullopt});
    return outcome;
}

FetchedSubtitle ScriptedSource::Fetch(const SubtitleCandidate& candidate) {
    Called("Fetch " + candidate.link);
    const std::string named = m_script.label + " " + candidate.link;
    return {named, candidate.fileName, named + ".srt", m_script.servesInstead};
}

// Leaves no entry in the list of calls.
std::optional<Phrase> ScriptedSource::WhyNotAsked(const MovieKeys&,
                                                  const SourceLanguage& language) const {
    if (m_script.onlyLanguage && language.code != *m_script.onlyLanguage)
        return *m_script.onlyLanguage + " only";
    return std::nullopt;
}

void ScriptedSource::End() {
    Called("End");
}

SourceDescription DescribeScripted(SourceScript script, std::vector<std::string>& calls) {
    // Copied first, because the script is moved into the lambda below.
    const std::string label = script.label;
    return {.name = label,
            .section = label,
            .label = label,
            .purpose = "Answers as the test's script says.",
            .searchesBy = {SearchKey::OpenSubtitlesHash},
            .make = [script = std::move(script), &calls](const SourceValues&, const SourceOptions&,
                                                         SourceEnvironment&) {
                // The script is copied, so each source made starts from the same one.
                return std::make_unique<ScriptedSource>(script, calls);
            }};
}

} // namespace lorvent::test
