#pragma once

#include "sources/SourceDescription.h"

namespace lorvent::gestdown {

// Gestdown: TV episodes by the show's name, season and episode, with no account or key;
// asked only once the user switches it on.
const SourceDescription& Description();

} // namespace lorvent::gestdown
