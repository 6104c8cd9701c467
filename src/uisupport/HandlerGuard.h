#pragma once

#include "Prompts.h"
#include "TranslatedPhrase.h"
#include "platform/FolderScan.h"

#include <QObject>
#include <exception>
#include <type_traits>

namespace lorvent {

// Runs an event handler. Qt carries no exception through its event loop, so every handler
// of the windows runs in here: an error that leaves it is shown in the standard error box
// (in the user's language where the error has one) and the program goes on with the next
// event. A thrown value that is no std::exception is shown with an empty message.
template <typename Handler> void RunGuarded(Prompts& prompts, Handler&& handler) {
    try {
        handler();
    } catch (const FolderListingError& error) {
        prompts.StandardError(Translated(error.Told()));
    } catch (const std::exception& error) {
        prompts.StandardError(QString::fromUtf8(error.what()));
    } catch (...) {
        prompts.StandardError(QString());
    }
}

// Connects `signal` of `sender` to `handler`, which runs inside RunGuarded while `context`
// lives. The handler takes the signal's arguments or none.
template <typename Sender, typename Signal, typename Handler>
void ConnectGuarded(Sender* sender, Signal signal, const QObject* context, Prompts& prompts,
                    Handler handler) {
    QObject::connect(sender, signal, context, [&prompts, handler](auto... arguments) {
        RunGuarded(prompts, [&] {
            if constexpr (std::is_invocable_v<Handler, decltype(arguments)...>)
                handler(arguments...);
            else
                handler();
        });
    });
}

} // namespace lorvent
