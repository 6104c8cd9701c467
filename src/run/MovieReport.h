#pragma once

#include "sources/SubtitleSource.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lorvent {

// What became of each source and language asked for one movie in a run, for the tooltip of
// the movie's Found cell: one line per source and language, in the run's order (every source
// for the primary language, then every source for the secondary one), such as
// "SubDB HRV: no subtitle" or "OpenSubtitles ENG: failed: Could not resolve host: ...".
class MovieReport {
public:
    // The labels of the run's sources, in their order.
    explicit MovieReport(QStringList labels);

    // Source `source` is being asked for `code`; an error that leaves it is its failure.
    void Asking(LanguageRole role, std::size_t source, const QString& code);
    // The outcome of the step being asked.
    void Answered(const QString& outcome);
    // The step being asked failed, for `cause`.
    void Failed(const QString& cause);
    // Every step without a line yet gets one with `outcome`, for the code of its language;
    // only the steps of language `only` when it is given.
    void RemainingSteps(const QString& primary, const QString& secondary, const QString& outcome,
                        std::optional<LanguageRole> only = std::nullopt);

    bool IsEmpty() const;
    QString Text() const;

private:
    std::size_t Line(LanguageRole role, std::size_t source) const;

    QStringList m_labels;
    std::vector<QString> m_lines;
    std::optional<std::size_t> m_asking;
};

// How a subtitle found by name fits the movie, for its line: "Heat.1995.720p.BluRay-OTHER;
// agreed: source BluRay, year 1995; differed: group OTHER (not GRP)".
QString NameMatchText(const NameMatch& match);

} // namespace lorvent
