/*
 * Keeps a grid with one optional line for each pair of language and source. Asking() opens a step
 * and remembers it; Answered(), Failed(), NotAsked() or CutShort() then closes it through
 * Settle(). RemainingSteps() fills cells that are still empty, and Lines() and Text() read the
 * filled ones out in the run's order.
 */
#include "MovieReport.h"

#include <algorithm>

namespace lorvent {

// The size is taken from m_labels because `labels` has been moved from by then; this relies on
// m_labels being declared before m_lines.
MovieReport::MovieReport(QStringList labels, std::size_t languages)
    : m_labels(std::move(labels)), m_lines(languages * static_cast<std::size_t>(m_labels.size())) {}

// The grid is stored language by language: with three sources, language 1 and source 2 give 1 * 3
// + 2 = 5.
std::size_t MovieReport::Index(std::size_t language, std::size_t source) const {
    return language * static_cast<std::size_t>(m_labels.size()) + source;
}

// The line exists from here on, with an empty outcome until the step is settled, so
// RemainingSteps() passes over a step still being asked.
void MovieReport::Asking(std::size_t language, std::size_t source, const QString& code) {
    m_asking = Index(language, source);
    m_lines[*m_asking] = Line{m_labels[static_cast<qsizetype>(source)], code.toUpper(), {}};
}

namespace {

// How a step's line reads when it was not served: "failed: <why>", "not asked (<why>)".
Phrase NotServedText(MovieReport::End end, const Phrase& why) {
    switch (end) {
    case MovieReport::End::Failed:
        return LORVENT_PHRASE("MovieReport", "failed: %1").With(why);
    case MovieReport::End::OutOfReach:
        return LORVENT_PHRASE("MovieReport",
                              "not asked (it could not be reached earlier in the run): %1")
            .With(why);
    default:
        return LORVENT_PHRASE("MovieReport", "not asked (%1)").With(why);
    }
}

} // namespace

void MovieReport::Settle(End end, const Phrase& outcome, const Phrase& why) {
    // Only Asking() sets m_asking, and it fills the cell too, so the line read below exists. The
    // reset at the end makes a second outcome for the same step do nothing.
    if (!m_asking)
        return;
    Line& line = *m_lines[*m_asking];
    line.end = end;
    line.outcome = outcome;
    line.why = why;
    m_asking.reset();
}

void MovieReport::Answered(End end, const Phrase& outcome) {
    Settle(end, outcome, {});
}

void MovieReport::Failed(const Phrase& cause) {
    Settle(End::Failed, NotServedText(End::Failed, cause), cause);
}

void MovieReport::NotAsked(End end, const Phrase& why) {
    Settle(end, NotServedText(end, why), why);
}

void MovieReport::CutShort(const Phrase& why) {
    Settle(End::Unfinished, LORVENT_PHRASE("MovieReport", "not answered (%1)").With(why), why);
}

void MovieReport::RemainingSteps(const QStringList& codes, End end, const Phrase& why,
                                 std::optional<std::size_t> only) {
    const std::size_t sources = static_cast<std::size_t>(m_labels.size());
    // The number of languages is not stored but worked out from the grid: six cells and three
    // sources give two. Without sources the division would be by zero.
    const std::size_t languages = sources == 0 ? 0 : m_lines.size() / sources;
    for (std::size_t source = 0; source < sources; ++source) {
        for (std::size_t language = 0; language < languages; ++language) {
            std::optional<Line>& line = m_lines[Index(language, source)];
            // A line already there is kept, whatever its end. A language beyond the end of `codes`
            // gets an empty code.
            if (!line && (!only || language == *only))
                line = Line{m_labels[static_cast<qsizetype>(source)],
                            codes.value(static_cast<qsizetype>(language)).toUpper(),
                            NotServedText(end, why), end, why};
        }
    }
}

bool MovieReport::IsEmpty() const {
    return std::none_of(m_lines.begin(), m_lines.end(),
                        [](const std::optional<Line>& line) { return line.has_value(); });
}

std::vector<MovieReport::Line> MovieReport::Lines() const {
    std::vector<Line> lines;
    // Cells without a line are left out, so a position in the result need not match Index().
    for (const std::optional<Line>& line : m_lines) {
        if (line)
            lines.push_back(*line);
    }
    return lines;
}

Phrase MovieReport::Line::Text() const {
    //: A source's label, a language's code, then what became of asking it.
    return LORVENT_PHRASE("MovieReport", "%1 %2: %3")
        .With(label.toStdString(), code.toStdString(), outcome);
}

Phrase MovieReport::Text() const {
    std::vector<Phrase> texts;
    for (const Line& line : Lines())
        texts.push_back(line.Text());
    return Phrase::Joined(std::move(texts), std::string("\n"));
}

Phrase NameMatchText(const NameMatch& match) {
    const auto list = [](const std::vector<std::string>& facts) {
        // An empty list would leave a gap after "agreed:" or "differed:", so it gets a word of its
        // own.
        if (facts.empty())
            //: No fact of the movie's name, in "agreed: nothing" or "differed: nothing".
            return LORVENT_PHRASE("MovieReport", "nothing");
        return Phrase::Joined({facts.begin(), facts.end()}, std::string(", "));
    };
    //: %1 is a release's name; %2 and %3 list facts such as "source BluRay, year 1995".
    return LORVENT_PHRASE("MovieReport", "%1; agreed: %2; differed: %3")
        .With(match.release, list(match.agreed), list(match.differed));
}

} // namespace lorvent
