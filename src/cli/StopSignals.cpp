#include "StopSignals.h"

#include <csignal>
#include <initializer_list>
#include <unistd.h>

namespace lorvent::cli {
namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void OnStopSignal(int signal) {
    if (caught != 0)
        ::_exit(128 + signal);
    caught = signal;
}

} // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read of the terminal (a password asked) ends at once.
    for (const int signal : {SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
}

int StopSignal() {
    return caught;
}

} // namespace lorvent::cli
