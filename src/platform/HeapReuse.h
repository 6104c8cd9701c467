#pragma once

namespace lorvent {

// Keeps memory freed at the top of the heap for the next allocation instead of handing it back
// to the system at once. A run frees and takes again the same few hundred KiB for every movie
// (the history's page cache among them); given back each time, every movie paid for the pages
// again in faults, three times the processor time of its own requests.
void KeepFreedHeapForReuse();

} // namespace lorvent
