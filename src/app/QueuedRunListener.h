#pragma once

#include "run/RunListener.h"

#include <QObject>
#include <functional>

namespace lorvent {

// Tells `target` what a run on another thread tells, on the thread of `face`, in the order the
// run told it: each call is posted there with copies of its values, and the run goes on without
// waiting. `ending` runs there just before the target hears RunEnded.
class QueuedRunListener : public RunListener {
public:
    QueuedRunListener(RunListener& target, QObject& face, std::function<void()> ending)
        : m_target(target), m_face(face), m_ending(std::move(ending)) {}

    void MoviesStarting(int movieCount) override;
    void FoundChanged(int row, const QString& text, bool found) override;
    void SubtitleInstalled(int row, const std::filesystem::path& file) override;
    void Served(int row, const ServedStep& step) override;
    void MovieReported(int row, const MovieReport& report) override;
    void MovieDone(int row) override;
    void MoviesEnded() override;
    void LanguagesRefused() override;
    void Notice(const Phrase& text, NoticeTone tone) override;
    void ContainersUnread(const Phrase& text) override;
    void SourceStopped(const std::string& label, const SourceFailure& failure) override;
    void DownloadsLeft(const std::string& label, const DownloadQuota& quota) override;
    void Advice(const Phrase& text) override;
    void RunEnded(const RunEnd& end) override;

private:
    void Post(std::function<void(RunListener&)> call);

    RunListener& m_target;
    QObject& m_face;
    std::function<void()> m_ending;
};

} // namespace lorvent
