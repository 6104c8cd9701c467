#pragma once

#include "sources/SourceDescription.h"

namespace lorvent::opensubtitles {

// OpenSubtitles, spoken to over either of its protocols: XML-RPC, anonymous, which the
// program has always used; or REST, with the user's API key and, if they have one, their
// account.
const SourceDescription& Description();

} // namespace lorvent::opensubtitles
