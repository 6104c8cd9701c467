#pragma once

#include "Prompts.h"

#include <exception>

namespace lorvent {

// Runs an event handler. Qt carries no exception through its event loop, so every handler
// of the windows runs in here: an error that leaves it is shown in the standard error box
// and the program goes on with the next event. A thrown value that is no std::exception is
// shown with an empty message.
template <typename Handler> void RunGuarded(Prompts& prompts, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        prompts.StandardError(QString::fromUtf8(error.what()));
    } catch (...) {
        prompts.StandardError(QString());
    }
}

} // namespace lorvent
