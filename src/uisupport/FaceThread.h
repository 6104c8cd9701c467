#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace lorvent {

// Work that runs on a thread of its own reaches its face through these: the face's objects live
// on the face's thread and are used there only.

// Runs `tell` on the thread of `face`, after what was posted there before; returns at once.
// Nothing runs when `face` is gone by then.
inline void TellOnThreadOf(QObject& face, std::function<void()> tell) {
    QMetaObject::invokeMethod(&face, std::move(tell), Qt::QueuedConnection);
}

// Asks `question` on the thread of `face` and waits for its answer, which the face may take its
// time to give (a dialog for the user). Gives up, with no answer, once `givenUp` says so, so
// that a face that is closing never waits for a worker that waits for it.
template <typename Answer>
std::optional<Answer> AskOnThreadOf(QObject& face, std::function<Answer()> question,
                                    const std::function<bool()>& givenUp) {
    if (QThread::currentThread() == face.thread())
        return question();
    struct Exchange {
        std::mutex mutex;
        std::condition_variable answered;
        std::optional<Answer> answer;
    };
    // Shared with the call on the face's thread, which may come after this wait gave up.
    const auto exchange = std::make_shared<Exchange>();
    TellOnThreadOf(face, [exchange, question = std::move(question)] {
        Answer answer = question();
        const std::lock_guard lock(exchange->mutex);
        exchange->answer = std::move(answer);
        exchange->answered.notify_all();
    });
    std::unique_lock lock(exchange->mutex);
    while (!exchange->answer) {
        if (givenUp())
            return std::nullopt;
        exchange->answered.wait_for(lock, std::chrono::milliseconds(20));
    }
    return std::move(exchange->answer);
}

} // namespace lorvent
