#pragma once

#include "sources/SourceDescription.h"

namespace lorvent::napiprojekt {

// Napiprojekt: Polish subtitles by the movie's own hash, with no account or key; asked only
// once the user switches it on.
const SourceDescription& Description();

} // namespace lorvent::napiprojekt
