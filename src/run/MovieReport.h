#pragma once

#include "sources/SubtitleSource.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lorvent {

// What became of each source and language asked for one movie in a run, for the details of
// the movie's Found cell: one line per source and language, in the run's order (every source
// for the first language, then every source for the next), such as "SubDB HRV: no subtitle"
// or "OpenSubtitles ENG: failed: Could not resolve host: ...".
class MovieReport {
public:
    // What became of one step.
    enum class End {
        Served,        // "served ...": a subtitle was installed, or found when only searching
        NothingServed, // "no subtitle ...", or something not a subtitle came in its place
        Failed,        // "failed: <why>"
        // The rest were not asked. The source could not be reached earlier in the run:
        // "not asked (it could not be reached earlier in the run): <why>".
        OutOfReach,
        // "not asked (<why>)" for a subtitle in the language that lies beside the movie or
        // inside it,
        SubtitlePresent,
        // for a source that found nothing lately and waits,
        Waiting,
        // for a run that was stopped or ended ("not answered (<why>)" for a request it cut
        // short),
        Unfinished,
        // and for any other reason (the source is switched off, another one had the language).
        NotAsked,
    };

    // What one source said for one language.
    struct Line {
        QString label;  // the source's
        QString code;   // the language's, in upper case
        Phrase outcome; // "no subtitle", "served", "failed: ..."
        End end = End::NotAsked;
        // For the ends that are not Served or NothingServed: the cause or the reason alone.
        Phrase why = {};

        Phrase Text() const;
    };

    // The labels of the run's sources, in their order, for `languages` languages.
    MovieReport(QStringList labels, std::size_t languages);

    // Source `source` is being asked for the language at `language`, whose code is `code`.
    void Asking(std::size_t language, std::size_t source, const QString& code);
    // The step being asked served (`end` Served) or did not (NothingServed), as `outcome`
    // says.
    void Answered(End end, const Phrase& outcome);
    // The step being asked failed, for `cause`.
    void Failed(const Phrase& cause);
    // The step being asked was not asked, for `why`.
    void NotAsked(End end, const Phrase& why);
    // The request of the step being asked was cut short, for `why`: the run ended.
    void CutShort(const Phrase& why);
    // Every step without a line yet is not asked for `why`, in the code of its language
    // (`codes` in the languages' order); only the steps of the language at `only` when it is
    // given.
    void RemainingSteps(const QStringList& codes, End end, const Phrase& why,
                        std::optional<std::size_t> only = std::nullopt);

    // No source was asked about the movie: each one that would have been waits after
    // "none" (RunInput::KeepsWaits). Such a movie counts as skipped, not as one that found
    // nothing.
    void SetSkippedForWaiting() { m_skippedForWaiting = true; }
    bool SkippedForWaiting() const { return m_skippedForWaiting; }

    bool IsEmpty() const;
    // The lines given so far, in the run's order.
    std::vector<Line> Lines() const;
    Phrase Text() const;

private:
    std::size_t Index(std::size_t language, std::size_t source) const;
    void Settle(End end, const Phrase& outcome, const Phrase& why);

    QStringList m_labels;
    std::vector<std::optional<Line>> m_lines;
    std::optional<std::size_t> m_asking;
    bool m_skippedForWaiting = false;
};

// How a subtitle found by name fits the movie, for its line: "Heat.1995.720p.BluRay-OTHER;
// agreed: source BluRay, year 1995; differed: group OTHER (not GRP)".
Phrase NameMatchText(const NameMatch& match);

} // namespace lorvent
