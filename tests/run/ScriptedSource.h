#pragma once

#include "sources/SourceDescription.h"
#include "sources/SubtitleSource.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lorvent::test {

// What a scripted source answers for one movie and language.
struct ScriptedAnswer {
    int found = 0; // subtitles found; 0 for none
    // The search fails so, with the cause "<label> broke down", instead.
    std::optional<FailureReach> failure = std::nullopt;
};

// What a scripted source does in a run.
struct SourceScript {
    std::string label;
    // By "<movie file's stem> <code>", such as "Heat HRV"; nothing is found where none is given.
    std::map<std::string, ScriptedAnswer> answers = {};
    bool refusesToStart = false;
    std::optional<DownloadQuota> quota = std::nullopt;
    std::optional<std::string> advice = std::nullopt;
    // Its session fails so, with the cause "<label> broke down", instead of starting.
    std::optional<FailureReach> startFailure = std::nullopt;
    // What it serves in place of each subtitle it finds, such as "an advertisement".
    std::optional<std::string> servesInstead = std::nullopt;
    // The one language it serves, when it serves only one (WhyNotAsked).
    std::optional<std::string> onlyLanguage = std::nullopt;
};

// A subtitle source that answers as its script says and writes each call made of it into
// `calls`, which the sources of a run share so that it holds their order: "A Start HRV ENG",
// "A Search Heat HRV", "A Fetch Heat HRV 1", "A End". Its subtitles' bytes name them, such as
// "A Heat HRV 1"; one whose place beside the movie is taken keeps the name "A Heat HRV 1.srt".
class ScriptedSource : public SubtitleSource {
public:
    ScriptedSource(SourceScript script, std::vector<std::string>& calls);

    std::string_view Label() const override { return m_script.label; }
    SearchKey SearchesBy() const override { return SearchKey::OpenSubtitlesHash; }
    FailureReach MovieFailureReach() const override { return FailureReach::Movie; }
    std::optional<Phrase> WhyNotAsked(const MovieKeys& movie,
                                      const SourceLanguage& language) const override;
    bool Start(std::span<const SourceLanguage> languages) override;
    SearchOutcome Search(const MovieKeys& movie, const SourceLanguage& language) override;
    FetchedSubtitle Fetch(const SubtitleCandidate& candidate) override;
    void End() override;
    std::optional<DownloadQuota> Quota() const override { return m_script.quota; }
    std::optional<Phrase> Advice() const override { return m_script.advice; }

private:
    void Called(const std::string& call);

    SourceScript m_script;
    std::vector<std::string>& m_calls;
};

// The description of a source made as a ScriptedSource of `script`; its name and section are
// its label.
SourceDescription DescribeScripted(SourceScript script, std::vector<std::string>& calls);

} // namespace lorvent::test
