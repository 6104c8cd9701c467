#include "SourceFailure.h"

namespace lorvent {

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

} // namespace lorvent
