/*
 * Runs one download at a time on its own thread. Start builds what the run needs, and Ended,
 * called on the face's thread, releases it once the thread has finished.
 */
#include "RunThread.h"

#include "QueuedRunListener.h"
#include "run/DownloadRun.h"
#include "uisupport/FacePasswords.h"

namespace lorvent {

RunThread::RunThread(QObject& face, RunListener& listener, const SourceCatalogue& catalogue,
                     SourceEnvironment environment, HistorySetup history)
    : m_face(face), m_listener(listener), m_catalogue(catalogue),
      m_environment(std::move(environment)), m_history(std::move(history)) {}

RunThread::~RunThread() {
    if (m_thread)
        m_thread->wait();
}

// The previous run must have ended: replacing m_input destroys the snapshot that its thread reads.
void RunThread::Start(std::unique_ptr<RunSnapshot> input) {
    m_input = std::move(input);
    // Works on a copy, so m_environment keeps the original passwords pointer and not one to the
    // wrapper that Ended deletes.
    SourceEnvironment environment = m_environment;
    if (environment.passwords) {
        // A run asked to stop takes no password: the window may be closing.
        m_passwords = std::make_unique<FacePasswords>(
            *environment.passwords, m_face,
            [input = m_input.get()] { return input->IsStopRequested(); });
        environment.passwords = m_passwords.get();
    }
    m_queued = std::make_unique<QueuedRunListener>(m_listener, m_face, [this] { Ended(); });
    m_thread.reset(QThread::create([this, environment = std::move(environment)] {
        DownloadRun(*m_input, *m_queued, m_catalogue, environment, m_history).Execute();
    }));
    m_thread->start();
}

void RunThread::Ended() {
    // RunEnded is the run's last call: the thread is about to finish.
    m_thread->wait();
    m_thread.reset();
    m_queued.reset();
    // Goes before m_input, whose raw pointer its stop check holds.
    m_passwords.reset();
    m_input.reset();
}

} // namespace lorvent
