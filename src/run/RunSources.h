#pragma once

#include "settings/ServiceChoices.h"
#include "sources/SourceDescription.h"
#include "sources/SubtitleSource.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lorvent {

// One source of a run and whether it is asked.
struct RunSource {
    std::unique_ptr<SubtitleSource> source;
    // Its description's name, by which the history knows it.
    std::string name;
    // Whether the user switched it on, or gave it what it needs, rather than having it from the
    // start: a run with such a source goes on without a source whose session cannot be had.
    bool chosen = false;
    // Why it is not asked at all in this run: switched off, or its session refused.
    std::optional<Phrase> switchedOff;
    // Why it is not asked any more in this run: the cause of the failure that stopped it.
    std::optional<Phrase> stopped;
    // Why it is not asked any more in this run: it could not be reached, for this cause.
    std::optional<Phrase> unreachable;
    // Whether its session was opened, and is to be ended.
    bool started = false;
    // Whether its service answered in this run (with subtitles, none, or a refusal).
    bool answered = false;
    // Whether a request of it in this run never reached its service.
    bool outOfReach = false;
    // Whether it served something else than subtitles, and nothing else, in this run.
    bool servedOnlyOthers = false;
    // Gone for this run: out of reach, or serving no subtitles any more.
    bool Gone() const { return outOfReach || (servedOnlyOthers && !answered); }
    // Notes how a request of it ended: with `failure`, or answered when there is none.
    void Heard(const SourceFailure* failure) {
        if (failure && failure->IsOutOfReach())
            outOfReach = true;
        else
            answered = true;
    }
};

// The sources of `catalogue` that the user's choices make sources of a run, in the catalogue's
// order, made with `environment`. A source the user switched off by its own flag is one, never
// asked; one that is off until switched on and still off, one that lacks a required value, or
// one that searches by name alone while the search by name is off, is none.
std::vector<RunSource> SourcesOfRun(const SourceCatalogue& catalogue, const ServiceChoices& choices,
                                    SourceEnvironment& environment);
// Whether `description` has a switch that is off until the user turns it on.
bool OffUntilSwitchedOn(const SourceDescription& description);
// Whether a run with `choices` asks `description`: it is a source of the run, not switched off.
bool IsAskedInRun(const SourceDescription& description, const ServiceChoices& choices);

} // namespace lorvent
