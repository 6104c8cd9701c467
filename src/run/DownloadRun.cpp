#include "DownloadRun.h"

#include "OpenSubtitlesSession.h"
#include "RestSession.h"
#include "RunWindow.h"
#include "platform/Prompts.h"
#include "platform/ServiceSettings.h"
#include "platform/SettingText.h"

#include <QFile>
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

// The XML-RPC session as the run's session.
class XmlRpcSession : public RunSession {
public:
    XmlRpcSession(const OpenSubtitlesApi& api, RunWindow& window) : m_session(api, window) {}
    bool Start() override { return m_session.Start(); }
    int Attempt(const QString& moviePath, const QString& language) override {
        return m_session.Attempt(moviePath, language);
    }
    void End() override { m_session.End(); }

private:
    OpenSubtitlesSession m_session;
};

} // namespace

QString SubDBLanguage(const QString& code) {
    return code.left(2).toLower();
}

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
        chosen = std::make_unique<XmlRpcSession>(m_services.openSubtitles, m_window);
    RunSession& session = *chosen;
    if (!session.Start())
        return;
    if (m_window.PrimaryLanguage().size() != 3 || m_window.SecondaryLanguage().size() != 3) {
        m_window.WindowPrompts().Message(
            "Language code", "Language codes must be 3 characters long!", MessageIcon::Error);
        session.End();
        return;
    }
    m_window.SetProgressMaximum(m_window.MovieCount());
    m_window.SetProgressPosition(0);
    m_window.SetStopRequested(false);
    m_window.SetStopEnabled(true);
    RunItems(session);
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
    const QString movie = m_window.MovieCaption(index);
    const std::filesystem::path moviePath(QFile::encodeName(movie).toStdString());
    const QString subdbLabel = SettingText(settings::SubDBLabel);
    const QString openSubtitlesLabel = SettingText(settings::OpenSubtitlesLabel);

    // A SubDB request that failed counts as "not served", like a not-found answer; only a
    // hit is ever stored.
    auto askSubDB = [&](const QString& code) {
        if (!m_choices.askSubDB)
            return false;
        const SubDBAnswer answer =
            m_services.subdb.SubDBDownload(moviePath, SubDBLanguage(code).toStdString());
        if (answer.outcome != SubDBOutcome::Hit)
            return false;
        SaveSubDBSubtitle(moviePath, answer.text);
        m_window.SetFound(index, LabelledFoundText(code, subdbLabel), FoundImage::Found);
        return true;
    };

    if (StopChecked())
        return false;
    const bool subdbPrimary = askSubDB(m_window.PrimaryLanguage());
    if (subdbPrimary && !m_window.AllSubtitles())
        return true;
    if (StopChecked())
        return false;
    bool openSubtitlesPrimary = false;
    {
        const QString code = m_window.PrimaryLanguage();
        if (session.Attempt(movie, code) != 0) {
            m_window.SetFound(index, LabelledFoundText(code, openSubtitlesLabel),
                              FoundImage::Found);
            openSubtitlesPrimary = true;
        }
    }
    if (StopChecked())
        return false;
    if (subdbPrimary || openSubtitlesPrimary)
        return true;
    if (askSubDB(m_window.SecondaryLanguage()))
        return true;
    if (StopChecked())
        return false;
    {
        const QString code = m_window.SecondaryLanguage();
        if (session.Attempt(movie, code) != 0)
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
