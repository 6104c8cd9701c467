#include "MovieReport.h"

#include <algorithm>

namespace lorvent {

MovieReport::MovieReport(QStringList labels)
    : m_labels(std::move(labels)), m_lines(2 * static_cast<std::size_t>(m_labels.size())) {}

std::size_t MovieReport::Line(LanguageRole role, std::size_t source) const {
    const std::size_t sources = static_cast<std::size_t>(m_labels.size());
    return (role == LanguageRole::Primary ? 0 : sources) + source;
}

void MovieReport::Asking(LanguageRole role, std::size_t source, const QString& code) {
    m_asking = Line(role, source);
    m_lines[*m_asking] = m_labels[static_cast<qsizetype>(source)] + " " + code.toUpper() + ": ";
}

void MovieReport::Answered(const QString& outcome) {
    if (!m_asking)
        return;
    m_lines[*m_asking] += outcome;
    m_asking.reset();
}

void MovieReport::Failed(const QString& cause) {
    Answered("failed: " + cause);
}

void MovieReport::RemainingSteps(const QString& primary, const QString& secondary,
                                 const QString& outcome, std::optional<LanguageRole> only) {
    for (std::size_t source = 0; source < static_cast<std::size_t>(m_labels.size()); ++source) {
        for (const LanguageRole role : {LanguageRole::Primary, LanguageRole::Secondary}) {
            QString& line = m_lines[Line(role, source)];
            if (line.isEmpty() && (!only || role == *only))
                line = m_labels[static_cast<qsizetype>(source)] + " " +
                       (role == LanguageRole::Primary ? primary : secondary).toUpper() + ": " +
                       outcome;
        }
    }
}

bool MovieReport::IsEmpty() const {
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [](const QString& line) { return line.isEmpty(); });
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

QString MovieReport::Text() const {
    QStringList lines;
    for (const QString& line : m_lines) {
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join('\n');
}

} // namespace lorvent
