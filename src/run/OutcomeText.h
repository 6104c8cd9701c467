#pragma once

#include "sources/SearchAndDownload.h"

namespace lorvent {

// A movie report's outcome of a source that served a language: "served", or "served by name:
// ..." (NameMatchText), with what became of the text and any forced subtitle after it.
Phrase ServedOutcome(const DownloadResult& result);

// The outcome of a source that listed nothing to install and was not stopped: "no subtitle",
// with the results passed over for their kind and any forced subtitle after it.
Phrase NothingServedOutcome(const DownloadResult& result);

} // namespace lorvent
