/*
 * Decides which catalogue entries take part in a run and makes a source object for each of them.
 * Whether an entry belongs to the run and whether it is asked are separate tests: one switched off
 * by its own flag can still belong, and then carries the reason it is not asked. SourcesOfRun and
 * IsAskedInRun share these tests, so the two agree for the same choices.
 */
#include "RunSources.h"

#include <algorithm>

namespace lorvent {
namespace {

bool LacksARequiredValue(const SourceDescription& description, const ServiceChoices& choices) {
    return std::any_of(
        description.requiredFields.begin(), description.requiredFields.end(),
        [&](const std::string& key) { return choices.Value(description, key).empty(); });
}

// A source that is off until the user switches it on, and is off: nothing to tell of it.
bool NeverSwitchedOn(const SourceDescription& description, const ServiceChoices& choices) {
    // The first test also makes sure that askField names a known field before its flag is read.
    return OffUntilSwitchedOn(description) &&
           !description.Flag(choices.ValuesOf(description), description.askField);
}

bool IsSourceOfRun(const SourceDescription& description, const ServiceChoices& choices) {
    return !LacksARequiredValue(description, choices) && !NeverSwitchedOn(description, choices) &&
           !(description.SearchesOnlyByName() && !choices.searchByName);
}

// A source that is off until switched on, or that needs a value the user gives.
bool ChosenByTheUser(const SourceDescription& description) {
    return !description.requiredFields.empty() || OffUntilSwitchedOn(description);
}

bool SwitchedOff(const SourceDescription& description, const ServiceChoices& choices) {
    return !description.askField.empty() &&
           !description.Flag(choices.ValuesOf(description), description.askField);
}

} // namespace

bool OffUntilSwitchedOn(const SourceDescription& description) {
    // When askField names no field, the source has no switch and does not count as off. Only the
    // exact default "true" means on from the start; "True" or an empty default means off.
    const SourceField* ask = description.Field(description.askField);
    return ask && ask->defaultValue != "true";
}

bool IsAskedInRun(const SourceDescription& description, const ServiceChoices& choices) {
    return IsSourceOfRun(description, choices) && !SwitchedOff(description, choices);
}

std::vector<RunSource> SourcesOfRun(const SourceCatalogue& catalogue, const ServiceChoices& choices,
                                    SourceEnvironment& environment) {
    std::vector<RunSource> sources;
    for (const SourceDescription* description : catalogue) {
        if (!IsSourceOfRun(*description, choices))
            continue;
        // The three empty braces are switchedOff, stopped and unreachable, matched by position, so
        // a member added before them in RunSource would shift them.
        RunSource slot{
            description->make(choices.ValuesOf(*description), choices.Options(), environment),
            description->name,
            ChosenByTheUser(*description),
            {},
            {},
            {}};
        if (SwitchedOff(*description, choices))
            slot.switchedOff = LORVENT_PHRASE("RunSources", "switched off in Services");
        sources.push_back(std::move(slot));
    }
    return sources;
}

} // namespace lorvent
