#include "MovieReport.h"

#include <algorithm>

namespace lorvent {

MovieReport::MovieReport(QStringList labels, std::size_t languages)
    : m_labels(std::move(labels)), m_lines(languages * static_cast<std::size_t>(m_labels.size())) {}

std::size_t MovieReport::Index(std::size_t language, std::size_t source) const {
    return language * static_cast<std::size_t>(m_labels.size()) + source;
}

void MovieReport::Asking(std::size_t language, std::size_t source, const QString& code) {
    m_asking = Index(language, source);
    m_lines[*m_asking] = Line{m_labels[static_cast<qsizetype>(source)], code.toUpper(), {}};
}

namespace {

// How a step's line reads when it was not served: "failed: <why>", "not asked (<why>)".
QString NotServedText(MovieReport::End end, const QString& why) {
    switch (end) {
    case MovieReport::End::Failed:
        return "failed: " + why;
    case MovieReport::End::OutOfReach:
        return "not asked (it could not be reached earlier in the run): " + why;
    default:
        return "not asked (" + why + ")";
    }
}

} // namespace

void MovieReport::Settle(End end, const QString& outcome, const QString& why) {
    if (!m_asking)
        return;
    Line& line = *m_lines[*m_asking];
    line.end = end;
    line.outcome = outcome;
    line.why = why;
    m_asking.reset();
}

void MovieReport::Answered(End end, const QString& outcome) {
    Settle(end, outcome, {});
}

void MovieReport::Failed(const QString& cause) {
    Settle(End::Failed, NotServedText(End::Failed, cause), cause);
}

void MovieReport::NotAsked(End end, const QString& why) {
    Settle(end, NotServedText(end, why), why);
}

void MovieReport::CutShort(const QString& why) {
    Settle(End::Unfinished, "not answered (" + why + ")", why);
}

void MovieReport::RemainingSteps(const QStringList& codes, End end, const QString& why,
                                 std::optional<std::size_t> only) {
    const std::size_t sources = static_cast<std::size_t>(m_labels.size());
    const std::size_t languages = sources == 0 ? 0 : m_lines.size() / sources;
    for (std::size_t source = 0; source < sources; ++source) {
        for (std::size_t language = 0; language < languages; ++language) {
            std::optional<Line>& line = m_lines[Index(language, source)];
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
    for (const std::optional<Line>& line : m_lines) {
        if (line)
            lines.push_back(*line);
    }
    return lines;
}

QString MovieReport::Text() const {
    QStringList texts;
    for (const Line& line : Lines())
        texts << line.Text();
    return texts.join('\n');
}

QString NameMatchText(const NameMatch& match) {
    const auto list = [](const std::vector<std::string>& facts) {
        QStringList texts;
        for (const std::string& fact : facts)
            texts << QString::fromStdString(fact);
        return texts.isEmpty() ? QStringLiteral("nothing") : texts.join(", ");
    };
    return QString::fromStdString(match.release) + "; agreed: " + list(match.agreed) +
           "; differed: " + list(match.differed);
}

} // namespace lorvent
