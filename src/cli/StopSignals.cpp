#include "StopSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace lorvent::cli {
namespace {

// Atomic rather than sig_atomic_t: the handler may run on any of the program's threads.
std::atomic<int> caught = 0;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
// The pipe whose write end the handler writes a byte to at the first signal.
int stopPipe[2] = {-1, -1};
// The terminal's settings to put back before an exit at the second signal, when held.
termios heldTerminal{};
std::atomic<bool> terminalHeld = false;

extern "C" void OnStopSignal(int signal) {
    if (caught != 0) {
        if (terminalHeld.load(std::memory_order_acquire))
            ::tcsetattr(STDIN_FILENO, TCSANOW, &heldTerminal);
        ::_exit(128 + signal);
    }
    caught = signal;
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void CatchStopSignals() {
    if (stopPipe[0] == -1 && ::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        stopPipe[0] = stopPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

int StopSignal() {
    return caught;
}

int StopSignalDescriptor() {
    return stopPipe[0];
}

TerminalRestoredOnExit::TerminalRestoredOnExit(const termios& settings) {
    heldTerminal = settings;
    terminalHeld.store(true, std::memory_order_release);
}

TerminalRestoredOnExit::~TerminalRestoredOnExit() {
    terminalHeld.store(false, std::memory_order_release);
}

} // namespace lorvent::cli
