/*
 * Turns each call of a running download into a closure that repeats the call on the target, and
 * hands it to the face's thread through Post. RunEnded also runs the ending callback there.
 */
#include "QueuedRunListener.h"

#include "run/MovieReport.h"
#include "uisupport/FaceThread.h"

namespace lorvent {

// The closure binds the target itself and not this object, so a call still waiting does not need
// the listener to exist, though the target must.
void QueuedRunListener::Post(std::function<void(RunListener&)> call) {
    TellOnThreadOf(m_face, [&target = m_target, call = std::move(call)] { call(target); });
}

void QueuedRunListener::MoviesStarting(int movieCount) {
    Post([=](RunListener& target) { target.MoviesStarting(movieCount); });
}

void QueuedRunListener::FoundChanged(int row, const QString& text, bool found) {
    // Capturing by value copies the object behind each reference parameter; the caller's text may
    // be gone by the time the call is made. The other calls rely on this too.
    Post([=](RunListener& target) { target.FoundChanged(row, text, found); });
}

void QueuedRunListener::SubtitleInstalled(int row, const std::filesystem::path& file) {
    Post([=](RunListener& target) { target.SubtitleInstalled(row, file); });
}

void QueuedRunListener::Served(int row, const ServedStep& step) {
    Post([=](RunListener& target) { target.Served(row, step); });
}

void QueuedRunListener::MovieReported(int row, const MovieReport& report) {
    Post([=](RunListener& target) { target.MovieReported(row, report); });
}

void QueuedRunListener::MovieDone(int row) {
    Post([=](RunListener& target) { target.MovieDone(row); });
}

void QueuedRunListener::MoviesEnded() {
    Post([](RunListener& target) { target.MoviesEnded(); });
}

void QueuedRunListener::LanguagesRefused() {
    Post([](RunListener& target) { target.LanguagesRefused(); });
}

void QueuedRunListener::Notice(const Phrase& text, NoticeTone tone) {
    Post([=](RunListener& target) { target.Notice(text, tone); });
}

void QueuedRunListener::ContainersUnread(const Phrase& text) {
    Post([=](RunListener& target) { target.ContainersUnread(text); });
}

void QueuedRunListener::SourceStopped(const std::string& label, const SourceFailure& failure) {
    Post([=](RunListener& target) { target.SourceStopped(label, failure); });
}

void QueuedRunListener::DownloadsLeft(const std::string& label, const DownloadQuota& quota) {
    Post([=](RunListener& target) { target.DownloadsLeft(label, quota); });
}

void QueuedRunListener::Advice(const Phrase& text) {
    Post([=](RunListener& target) { target.Advice(text); });
}

void QueuedRunListener::RunEnded(const RunEnd& end) {
    // The ending callback is copied into the closure because it may destroy this listener, as
    // RunThread::Ended does; reading m_ending at that point would not be possible.
    Post([end, ending = m_ending](RunListener& target) {
        ending();
        target.RunEnded(end);
    });
}

} // namespace lorvent
