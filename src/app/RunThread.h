#pragma once

#include "run/HistorySetup.h"
#include "run/RunSnapshot.h"
#include "sources/SourceDescription.h"

#include <QThread>
#include <memory>

namespace lorvent {

class FacePasswords;
class QueuedRunListener;
class RunListener;

// A window's download run, on a thread of its own, so that the window answers at once
// whatever the run waits for. The window starts it with a snapshot of what it works on and
// hears it through queued calls on the window's own thread; a password the run needs is asked
// there too, and the run waits for the answer. Nothing runs an event loop inside the run.
class RunThread {
public:
    // Runs ask the sources of `catalogue` through `environment` (whose passwords are asked on
    // the thread of `face`), keep what they remember in `history`, and tell `listener` on the
    // thread of `face`.
    RunThread(QObject& face, RunListener& listener, const SourceCatalogue& catalogue,
              SourceEnvironment environment, HistorySetup history);
    // Waits for a run under way to end: its owner asked it to stop first.
    ~RunThread();
    RunThread(const RunThread&) = delete;
    RunThread& operator=(const RunThread&) = delete;

    // Starts a run over `input`.
    void Start(std::unique_ptr<RunSnapshot> input);
    // From Start until the face hears that the run ended.
    bool IsRunning() const { return m_input != nullptr; }
    // What the run under way works on; only while IsRunning.
    RunSnapshot& Input() const { return *m_input; }

private:
    // On the face's thread, when the run's last call arrives there.
    void Ended();

    QObject& m_face;
    RunListener& m_listener;
    const SourceCatalogue& m_catalogue;
    SourceEnvironment m_environment;
    HistorySetup m_history;
    // Of the run under way.
    std::unique_ptr<RunSnapshot> m_input;
    std::unique_ptr<FacePasswords> m_passwords;
    std::unique_ptr<QueuedRunListener> m_queued;
    std::unique_ptr<QThread> m_thread;
};

} // namespace lorvent
