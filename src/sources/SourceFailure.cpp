#include "SourceFailure.h"

#include "SubtitleSource.h"
#include "platform/FailureCause.h"

namespace lorvent {
namespace {

// Whether the server refused the session: the key or the account (401, 403) or the pace of
// requests (429).
bool RefusesTheSession(const HttpError& error) {
    const auto* refusal = dynamic_cast<const HttpProtocolError*>(&error);
    if (!refusal)
        return false;
    const long status = refusal->Status();
    return status == 401 || status == 403 || status == 429;
}

FailureReach ReachOf(const HttpError& error, const RequestFailureReaches& reaches) {
    if (NeverReachedTheServer(error))
        return reaches.outOfReach;
    if (RefusesTheSession(error))
        return reaches.sessionRefused;
    return dynamic_cast<const HttpProtocolError*>(&error) ? reaches.requestRefused
                                                          : reaches.noAnswer;
}

} // namespace

SourceFailure RequestFailure(SourceStep step, const HttpError& error,
                             const RequestFailureReaches& reaches) {
    const FailureReach reach = ReachOf(error, reaches);
    return RefusesTheSession(error) ? SourceFailure::Refusal(step, reach, PlainCause(error))
                                    : SourceFailure(step, reach, PlainCause(error));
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
