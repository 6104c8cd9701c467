#pragma once

#include "platform/HttpError.h"
#include "platform/Phrase.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvent {

// What a source was doing when it failed; it decides the first line of a message.
enum class SourceStep { Login, Search, Download, Save };

// How much of a run a failure takes with it.
enum class FailureReach {
    Movie,  // this movie and language only: told in the movie's tooltip, the run goes on
    Source, // the source is not asked again in this run
    Run,    // the run ends at once, told in the standard error box
    // The source could not be reached (its host is unknown, refuses connections or accepts
    // none in time): it is not asked again in this run, and the run goes on without it.
    Unreachable,
};

// The one kind of failure every subtitle source raises. The message is the cause in plain
// words, such as "The connection was refused by api.opensubtitles.org." (what() holds it in
// English); the run puts the service's headline before it.
class SourceFailure : public std::runtime_error {
public:
    SourceFailure(SourceStep step, FailureReach reach, const Phrase& cause)
        : std::runtime_error(cause.English()), m_step(step), m_reach(reach), m_cause(cause) {}

    // The session cannot be had as things stand, rather than the service failing to answer:
    // it refused the key, the account or the pace of requests, the download limit is reached,
    // or the account has no password. Asking again changes nothing until the user or the day
    // does.
    static SourceFailure Refusal(SourceStep step, FailureReach reach, const Phrase& cause) {
        SourceFailure failure(step, reach, cause);
        failure.m_refused = true;
        return failure;
    }

    // A request that never reached the service (its host is unknown, refuses connections or
    // accepts none in time), however far the source lets that failure reach.
    static SourceFailure OutOfReach(SourceStep step, FailureReach reach, const Phrase& cause) {
        SourceFailure failure(step, reach, cause);
        failure.m_outOfReach = true;
        return failure;
    }

    SourceStep Step() const { return m_step; }
    FailureReach Reach() const { return m_reach; }
    // Whether the service could not be reached at all.
    bool IsOutOfReach() const { return m_outOfReach || m_reach == FailureReach::Unreachable; }
    std::string Cause() const { return what(); }
    const Phrase& CausePhrase() const { return m_cause; }
    bool Refused() const { return m_refused; }

private:
    SourceStep m_step;
    FailureReach m_reach;
    Phrase m_cause;
    bool m_refused = false;
    bool m_outOfReach = false;
};

// How far the failure of a request reaches, by what kept it from a usable answer. Each source
// says what each means to it; RequestFailure applies them.
struct RequestFailureReaches {
    // It never reached the server (NeverReachedTheServer): the host is unknown, refuses
    // connections or accepted none in time.
    FailureReach outOfReach;
    // It reached the server, and no usable answer came: none, a broken one or an empty one.
    FailureReach noAnswer;
    // The server refused the session: the key or the account (401, 403) or the pace of
    // requests (429).
    FailureReach sessionRefused;
    // The server refused this request alone (any other status outside 2xx).
    FailureReach requestRefused;
};

// The one way from a failed request to a SourceFailure: the failure of `step` whose request
// raised `error`, with the cause in plain words (PlainCause), reaching as `reaches` says.
SourceFailure RequestFailure(SourceStep step, const HttpError& error,
                             const RequestFailureReaches& reaches);

// Inside a catch block: the failure of `step` being handled, a failed request reaching as
// `reaches` says, and anything else (an answer that cannot be read) this movie's alone.
SourceFailure HandledRequestFailure(SourceStep step, const RequestFailureReaches& reaches);

// The first line of a message about a failed `step` of the service labelled `label`, such as
// "Cannot login to OpenSubtitles!" or "Error getting response from OpenSubtitles!".
Phrase SourceHeadline(std::string_view label, SourceStep step);

// What the user reads about `failure` of the service labelled `label`: its headline and, on
// the next line, its cause.
Phrase FailureMessage(std::string_view label, const SourceFailure& failure);

// What the user reads when the service labelled `label` could not be reached and the run goes
// on without it: the failure's message and that the service is not asked again in this run.
Phrase OutOfReachMessage(std::string_view label, const SourceFailure& failure);

} // namespace lorvent
