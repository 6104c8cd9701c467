#include "SourceFailure.h"

#include "SubtitleSource.h"
#include "platform/FailureCause.h"

namespace lorvent {

SourceFailure RequestFailure(SourceStep step, const HttpError& error,
                             const RequestFailureReaches& reaches) {
    const std::string cause = PlainCause(error);
    if (NeverReachedTheServer(error))
        return SourceFailure(step, reaches.outOfReach, cause);
    const auto* refusal = dynamic_cast<const HttpProtocolError*>(&error);
    if (!refusal)
        return SourceFailure(step, reaches.noAnswer, cause);
    // The key or the account (401, 403) or the pace of requests (429).
    const long status = refusal->Status();
    if (status == 401 || status == 403 || status == 429)
        return SourceFailure::Refusal(step, reaches.sessionRefused, cause);
    return SourceFailure(step, reaches.requestRefused, cause);
}

SourceFailure HandledRequestFailure(SourceStep step, const RequestFailureReaches& reaches) {
    try {
        throw;
    } catch (const HttpError& error) {
        return RequestFailure(step, error, reaches);
    } catch (const std::exception& error) {
        return SourceFailure(step, FailureReach::Movie, std::string(error.what()) + ".");
    }
}

std::string SourceHeadline(std::string_view label, SourceStep step) {
    const std::string service(label);
    switch (step) {
    case SourceStep::Login:
        return "Cannot login to " + service + "!";
    case SourceStep::Search:
    case SourceStep::Download:
        break;
    case SourceStep::Save:
        return "Cannot save a subtitle from " + service + "!";
    }
    return "Error getting response from " + service + "!";
}

std::string FailureMessage(std::string_view label, const SourceFailure& failure) {
    return SourceHeadline(label, failure.Step()) + "\n" + failure.Cause();
}

std::string OutOfReachMessage(std::string_view label, const SourceFailure& failure) {
    return FailureMessage(label, failure) + "\n" + std::string(label) +
           " is not asked again in this run.";
}

SourceFailure ToldWhenOutOfReach(SourceNotices& notices, std::string_view label,
                                 SourceFailure failure) {
    if (failure.Reach() == FailureReach::Unreachable)
        notices.Tell(OutOfReachMessage(label, failure), NoticeTone::Error);
    return failure;
}

} // namespace lorvent
