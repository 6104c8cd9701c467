// Arbitrary bytes as a movie file whose container is read. No facts is fine; a crash, a hang
// or a fact out of its range (a negative duration or size, a frame rate the reader refuses) is
// a finding. The bytes are a memory file, read through its /proc/self/fd path as a movie is.
#include "containers/reading/ContainerReading.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int file = memfd_create("movie", 0);
    if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    const lorvent::containers::ContainerRead read =
        lorvent::containers::ReadContainer("/proc/self/fd/" + std::to_string(file));
    if (read.facts) {
        const lorvent::MovieFacts& facts = *read.facts;
        if ((facts.duration && facts.duration->count() < 0) ||
            (facts.frameRate && (*facts.frameRate < 1 || *facts.frameRate > 300)) ||
            (facts.width && *facts.width <= 0) || (facts.height && *facts.height <= 0))
            std::abort();
    }
    return 0;
}
