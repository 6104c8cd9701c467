#pragma once

#include "sources/SourceDescription.h"

namespace lorvent::subdb {

// SubDB: asked by the movie's hash, with nothing to configure but whether it is asked.
const SourceDescription& Description();

} // namespace lorvent::subdb
