#include "MovieReport.h"

#include <QStringList>
#include <algorithm>

namespace lorvent {

MovieReport::MovieReport(QString subdbLabel, QString openSubtitlesLabel)
    : m_subdbLabel(std::move(subdbLabel)), m_openSubtitlesLabel(std::move(openSubtitlesLabel)) {}

QString MovieReport::Label(Step step) const {
    return step == SubDBPrimary || step == SubDBSecondary ? m_subdbLabel : m_openSubtitlesLabel;
}

void MovieReport::Asking(Step step, const QString& code) {
    m_asking = step;
    m_lines[static_cast<std::size_t>(step)] = Label(step) + " " + code.toUpper() + ": ";
}

void MovieReport::Answered(const QString& outcome) {
    if (m_asking < 0)
        return;
    m_lines[static_cast<std::size_t>(m_asking)] += outcome;
    m_asking = -1;
}

void MovieReport::Failed(const QString& cause) {
    Answered("failed: " + cause);
}

void MovieReport::Rest(const QString& primary, const QString& secondary, const QString& outcome) {
    for (const Step step :
         {SubDBPrimary, OpenSubtitlesPrimary, SubDBSecondary, OpenSubtitlesSecondary}) {
        QString& line = m_lines[static_cast<std::size_t>(step)];
        if (!line.isEmpty())
            continue;
        const QString& code =
            step == SubDBPrimary || step == OpenSubtitlesPrimary ? primary : secondary;
        line = Label(step) + " " + code.toUpper() + ": " + outcome;
    }
}

bool MovieReport::IsEmpty() const {
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [](const QString& line) { return line.isEmpty(); });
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
