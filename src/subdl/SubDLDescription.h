#pragma once

#include "sources/SourceDescription.h"

namespace lorvent::subdl {

// SubDL: asked by the movie's name with the user's own API key; without the key, or with
// the search by name switched off, it is no source of a run.
const SourceDescription& Description();

} // namespace lorvent::subdl
