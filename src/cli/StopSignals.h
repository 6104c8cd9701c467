#pragma once

#include <termios.h>

namespace lorvent::cli {

// Takes SIGINT, SIGTERM and SIGHUP as a request to stop, from the call on: the run's watch sees
// it within its interval and ends the transfer under way. A second one ends the program at once
// with the status of that signal, for a stop that takes too long. A signal ignored when the
// program starts (nohup, a shell's background job) stays ignored.
void CatchStopSignals();

// The signal that asked to stop; 0 while none has.
int StopSignal();

// A descriptor that becomes readable once a stop has been asked for, whichever thread took the
// signal, so that a wait for input can wait for both; -1 before CatchStopSignals().
int StopSignalDescriptor();

// Puts the terminal of standard input back as `settings` say should a second signal end the
// program while they are held: a prompt that turned the echo off holds them until it has put
// it back itself.
class TerminalRestoredOnExit {
public:
    explicit TerminalRestoredOnExit(const termios& settings);
    ~TerminalRestoredOnExit();
    TerminalRestoredOnExit(const TerminalRestoredOnExit&) = delete;
    TerminalRestoredOnExit& operator=(const TerminalRestoredOnExit&) = delete;
};

} // namespace lorvent::cli
