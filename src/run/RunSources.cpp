#include "RunSources.h"

#include <algorithm>

namespace lorvent {
namespace {

bool LacksARequiredValue(const SourceDescription& description, const ServiceChoices& choices) {
    return std::any_of(
        description.requiredFields.begin(), description.requiredFields.end(),
        [&](const std::string& key) { return choices.Value(description, key).empty(); });
}

} // namespace

std::vector<RunSource> SourcesOfRun(const SourceCatalogue& catalogue, const ServiceChoices& choices,
                                    SourceEnvironment& environment) {
    std::vector<RunSource> sources;
    for (const SourceDescription* description : catalogue) {
        if (LacksARequiredValue(*description, choices) ||
            (description->SearchesOnlyByName() && !choices.searchByName))
            continue;
        RunSource slot{
            description->make(choices.ValuesOf(*description), choices.Options(), environment),
            description->name,
            {},
            {},
            {}};
        if (!description->askField.empty() &&
            !description->Flag(choices.ValuesOf(*description), description->askField))
            slot.switchedOff = QStringLiteral("switched off in Services");
        sources.push_back(std::move(slot));
    }
    return sources;
}

} // namespace lorvent
