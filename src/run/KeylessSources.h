#pragma once

#include "settings/LanguageCode.h"
#include "settings/ServiceChoices.h"
#include "sources/SourceDescription.h"

#include <filesystem>
#include <span>
#include <vector>

namespace lorvent {

// Whether `source` needs nothing of the user but to be switched on: it is off until then, and
// has no key, account or other field it cannot do without.
bool NeedsOnlySwitchingOn(const SourceDescription& source);

// The sources of `catalogue` that need only switching on, that `choices` leave off, and that
// would be asked for at least one of `movies` in one of `languages` (each source tells which it
// serves: Polish only, TV episodes only, and so on). Nothing is sent: the sources are only made
// with `environment` to ask them.
std::vector<const SourceDescription*>
SourcesToSwitchOn(const SourceCatalogue& catalogue, const ServiceChoices& choices,
                  std::span<const LanguageCode> languages,
                  std::span<const std::filesystem::path> movies, SourceEnvironment& environment);

} // namespace lorvent
