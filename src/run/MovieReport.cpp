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

void MovieReport::Answered(const QString& outcome) {
    if (!m_asking)
        return;
    m_lines[*m_asking]->outcome = outcome;
    m_asking.reset();
}

void MovieReport::Failed(const QString& cause) {
    Answered("failed: " + cause);
}

void MovieReport::RemainingSteps(const QStringList& codes, const QString& outcome,
                                 std::optional<std::size_t> only) {
    const std::size_t sources = static_cast<std::size_t>(m_labels.size());
    const std::size_t languages = sources == 0 ? 0 : m_lines.size() / sources;
    for (std::size_t source = 0; source < sources; ++source) {
        for (std::size_t language = 0; language < languages; ++language) {
            std::optional<Line>& line = m_lines[Index(language, source)];
            if (!line && (!only || language == *only))
                line = Line{m_labels[static_cast<qsizetype>(source)],
                            codes.value(static_cast<qsizetype>(language)).toUpper(), outcome};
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
