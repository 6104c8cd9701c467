#include "DownloadRun.h"

#include "MovieHashes.h"
#include "MovieReport.h"
#include "OpenSubtitlesSession.h"
#include "RestSession.h"
#include "RunWindow.h"
#include "platform/FailureCause.h"
#include "platform/ServiceSettings.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

#include <memory>

namespace lorvent {
namespace {

const QString NothingFound = QStringLiteral(" ");

// Clears the running mark however the run ends, an error included.
class RunningMark {
public:
    explicit RunningMark(bool& running) : m_running(running) { m_running = true; }
    ~RunningMark() { m_running = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool& m_running;
};

} // namespace

QString LabelledFoundText(const QString& code, const QString& label) {
    return " " + code.toUpper() + " (" + label + ")";
}

DownloadRun::DownloadRun(RunWindow& window, DownloadServices services)
    : m_window(window), m_services(std::move(services)) {}

void DownloadRun::Execute() {
    if (m_running)
        return;
    RunningMark running(m_running);

    m_choices = m_window.Services();
    std::unique_ptr<RunSession> chosen;
    if (m_choices.protocol == OpenSubtitlesProtocol::Rest)
        chosen = std::make_unique<RestSession>(m_services.restHttp, m_services.rest, m_choices,
                                               m_window);
    else
        chosen = std::make_unique<OpenSubtitlesSession>(m_services.openSubtitles, m_window);
    RunSession& session = *chosen;
    if (!session.Start())
        return;
    if (!m_window.PrimaryLanguage().HasValidLength() ||
        !m_window.SecondaryLanguage().HasValidLength()) {
        m_window.WindowPrompts().Message(
            "Language code", "Language codes must be 3 characters long!", MessageIcon::Error);
        session.End();
        return;
    }
    m_window.SetProgressMaximum(m_window.MovieCount());
    m_window.SetProgressPosition(0);
    m_window.SetStopRequested(false);
    m_window.SetStopEnabled(true);
    try {
        RunItems(session);
    } catch (...) {
        // No run is going once an error has ended this one: Stop has nothing to stop.
        m_window.SetStopEnabled(false);
        throw;
    }
    m_window.SetStopEnabled(false);
    session.End();
}

void DownloadRun::RunItems(RunSession& session) {
    // The list may grow or shrink whenever messages are let through: count it every time.
    for (int index = 0; index < m_window.MovieCount(); ++index) {
        if (!ProcessMovie(index, session))
            return;
    }
}

bool DownloadRun::StopChecked() {
    if (!m_window.IsStopRequested())
        return false;
    m_window.SetStopEnabled(false);
    return true;
}

bool DownloadRun::ProcessMovie(int index, RunSession& session) {
    MovieReport report(SettingText(settings::SubDBLabel),
                       SettingText(settings::OpenSubtitlesLabel));
    try {
        const bool goOn = ProcessSteps(index, session, report);
        if (!report.IsEmpty())
            m_window.SetFoundDetails(index, report.Text());
        return goOn;
    } catch (const std::exception& error) {
        report.Failed(QString::fromStdString(FailureCauseOf(error)));
        ReportNotAsked(report, "the run ended");
        m_window.SetFoundDetails(index, report.Text());
        throw;
    }
}

void DownloadRun::ReportNotAsked(MovieReport& report, const QString& why) const {
    report.Rest(m_window.PrimaryLanguage().Text(), m_window.SecondaryLanguage().Text(),
                "not asked (" + why + ")");
}

bool DownloadRun::ProcessSteps(int index, RunSession& session, MovieReport& report) {
    const std::filesystem::path moviePath = m_window.MoviePath(index);
    const QString subdbLabel = SettingText(settings::SubDBLabel);
    const QString openSubtitlesLabel = SettingText(settings::OpenSubtitlesLabel);
    const auto rest = [&](const QString& why) { ReportNotAsked(report, why); };
    const auto stopped = [&] {
        if (!StopChecked())
            return false;
        rest("the run was stopped");
        return true;
    };

    if (stopped())
        return false;
    // The file is read once for all requests of the movie.
    const MovieHashes hashes = HashMovie(moviePath);

    // A SubDB request that failed counts as "not served", like a not-found answer; only a
    // hit is ever stored.
    auto askSubDB = [&](MovieReport::Step step, const LanguageCode& language) {
        const QString& code = language.Text();
        report.Asking(step, code);
        if (!m_choices.askSubDB) {
            report.Answered("not asked (switched off in Services)");
            return false;
        }
        if (!hashes.subdbFailure.empty()) {
            report.Failed(QString::fromStdString(hashes.subdbFailure));
            return false;
        }
        const SubDBAnswer answer =
            m_services.subdb.SubDBDownload(hashes.subdb, language.SubDBCode().toStdString());
        if (answer.outcome == SubDBOutcome::NotFound)
            report.Answered("no subtitle");
        if (answer.outcome == SubDBOutcome::Failed)
            report.Failed(QString::fromStdString(answer.failureCause));
        if (answer.outcome != SubDBOutcome::Hit)
            return false;
        SaveSubDBSubtitle(moviePath, answer.subtitle);
        report.Answered("served");
        m_window.SetFound(index, LabelledFoundText(code, subdbLabel), FoundImage::Found);
        return true;
    };
    auto askOpenSubtitles = [&](MovieReport::Step step, const QString& code) {
        report.Asking(step, code);
        if (!hashes.openSubtitles) {
            report.Failed("The movie file could not be read.");
            return false;
        }
        const AttemptResult result = session.Attempt(moviePath, *hashes.openSubtitles, code);
        if (result.resultCount != 0)
            report.Answered("served");
        else if (!result.failureCause.isEmpty())
            report.Failed(result.failureCause);
        else
            report.Answered("no subtitle");
        return result.resultCount != 0;
    };

    const LanguageCode primary = m_window.PrimaryLanguage();
    const bool subdbPrimary = askSubDB(MovieReport::SubDBPrimary, primary);
    if (subdbPrimary && !m_window.AllSubtitles()) {
        rest(subdbLabel + " had " + primary.Text().toUpper());
        return true;
    }
    if (stopped())
        return false;
    bool openSubtitlesPrimary = false;
    {
        const QString code = m_window.PrimaryLanguage().Text();
        if (askOpenSubtitles(MovieReport::OpenSubtitlesPrimary, code)) {
            m_window.SetFound(index, LabelledFoundText(code, openSubtitlesLabel),
                              FoundImage::Found);
            openSubtitlesPrimary = true;
        }
    }
    if (stopped())
        return false;
    if (subdbPrimary || openSubtitlesPrimary) {
        rest(m_window.PrimaryLanguage().Text().toUpper() + " was served");
        return true;
    }
    const LanguageCode secondary = m_window.SecondaryLanguage();
    if (askSubDB(MovieReport::SubDBSecondary, secondary)) {
        rest(subdbLabel + " had " + secondary.Text().toUpper());
        return true;
    }
    if (stopped())
        return false;
    {
        const QString code = m_window.SecondaryLanguage().Text();
        if (askOpenSubtitles(MovieReport::OpenSubtitlesSecondary, code))
            m_window.SetFound(index, LabelledFoundText(code, openSubtitlesLabel.toLower()),
                              FoundImage::Found);
        else
            m_window.SetFound(index, NothingFound, FoundImage::NotFound);
    }
    m_window.SetProgressPosition(index + 1);
    m_window.SelectMovie(index);
    m_window.ProcessMessages();
    return true;
}

} // namespace lorvent
