#pragma once

#include "sources/SourceDescription.h"

namespace lorvent {

// Every subtitle source of the program, in the order a run asks them.
const SourceCatalogue& AllSources();

} // namespace lorvent
