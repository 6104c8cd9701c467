#pragma once

#include <QString>
#include <array>

namespace lorvent {

// What became of each service and language asked for one movie in a run, for the tooltip
// of the movie's Found cell: one line per step, in the run's order, such as
// "SubDB HRV: no subtitle" or "OpenSubtitles ENG: failed: Could not resolve host: ...".
class MovieReport {
public:
    enum Step { SubDBPrimary, OpenSubtitlesPrimary, SubDBSecondary, OpenSubtitlesSecondary };

    MovieReport(QString subdbLabel, QString openSubtitlesLabel);

    // The step is being asked with `code`; an error that leaves it is its failure.
    void Asking(Step step, const QString& code);
    // The outcome of the step being asked.
    void Answered(const QString& outcome);
    // The step being asked failed, for `cause`.
    void Failed(const QString& cause);
    // Every step without a line yet gets one with `outcome`, for the code of its language.
    void Rest(const QString& primary, const QString& secondary, const QString& outcome);

    bool IsEmpty() const;
    QString Text() const;

private:
    QString Label(Step step) const;

    QString m_subdbLabel;
    QString m_openSubtitlesLabel;
    std::array<QString, 4> m_lines;
    int m_asking = -1;
};

} // namespace lorvent
