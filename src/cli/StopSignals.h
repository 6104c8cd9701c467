#pragma once

namespace lorvent::cli {

// Takes SIGINT and SIGTERM as a request to stop, from the call on: the run's watch sees it
// within its interval and ends the transfer under way. A second one ends the program at once
// with the status of that signal, for a stop that takes too long.
void CatchStopSignals();

// The signal that asked to stop; 0 while none has.
int StopSignal();

} // namespace lorvent::cli
