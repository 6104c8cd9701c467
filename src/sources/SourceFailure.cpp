/*
 * Turns failed requests into SourceFailures, and those into the phrases the user reads.
 * HandledRequestFailure sorts the exception being handled and passes an HttpError to
 * RequestFailure, which picks among the caller's reaches. The phrases nest: the headline within
 * the failure's message, and that within the out-of-reach message.
 */
#include "SourceFailure.h"

#include "SubtitleSource.h"
#include "platform/FailureCause.h"

namespace lorvent {

SourceFailure RequestFailure(SourceStep step, const HttpError& error,
                             const RequestFailureReaches& reaches) {
    const Phrase cause = PlainCause(error);
    if (NeverReachedTheServer(error))
        return SourceFailure::OutOfReach(step, reaches.outOfReach, cause);
    const auto* refusal = dynamic_cast<const HttpProtocolError*>(&error);
    if (!refusal)
        return SourceFailure(step, reaches.noAnswer, cause);
    // The key or the account (401, 403) or the pace of requests (429).
    const long status = refusal->Status();
    // A 429 gives a failure whose Refused() is true; a 404 falls through to requestRefused, where
    // it stays false.
    if (status == 401 || status == 403 || status == 429)
        return SourceFailure::Refusal(step, reaches.sessionRefused, cause);
    return SourceFailure(step, reaches.requestRefused, cause);
}

SourceFailure HandledRequestFailure(SourceStep step, const RequestFailureReaches& reaches) {
    try {
        // Rethrows the caller's exception to sort it by type; with none being handled, this ends
        // the program through std::terminate. An exception of neither type below passes on to the
        // caller.
        throw;
    } catch (const HttpError& error) {
        return RequestFailure(step, error, reaches);
    } catch (const std::exception& error) {
        // An answer that cannot be read: the reader's own words.
        return SourceFailure(step, FailureReach::Movie, std::string(error.what()) + ".");
    }
}

Phrase SourceHeadline(std::string_view label, SourceStep step) {
    const std::string service(label);
    switch (step) {
    case SourceStep::Login:
        return LORVENT_PHRASE("SourceFailure", "Cannot login to %1!").With(service);
    case SourceStep::Search:
    case SourceStep::Download:
        break;
    case SourceStep::Save:
        return LORVENT_PHRASE("SourceFailure", "Cannot save a subtitle from %1!").With(service);
    }
    return LORVENT_PHRASE("SourceFailure", "Error getting response from %1!").With(service);
}

Phrase FailureMessage(std::string_view label, const SourceFailure& failure) {
    //: A failure's headline, then its cause on the next line.
    return LORVENT_PHRASE("SourceFailure", "%1\n%2")
        .With(SourceHeadline(label, failure.Step()), failure.CausePhrase());
}

Phrase OutOfReachMessage(std::string_view label, const SourceFailure& failure) {
    return LORVENT_PHRASE("SourceFailure", "%1\n%2 is not asked again in this run.")
        .With(FailureMessage(label, failure), std::string(label));
}

// Tests Reach(), not IsOutOfReach(): a failure made by OutOfReach with reach Movie tells nothing,
// since the message says the source is not asked again. The failure comes back unchanged either
// way.
SourceFailure ToldWhenOutOfReach(SourceNotices& notices, std::string_view label,
                                 SourceFailure failure) {
    if (failure.Reach() == FailureReach::Unreachable)
        notices.Tell(OutOfReachMessage(label, failure), NoticeTone::Error);
    return failure;
}

} // namespace lorvent
