#include "HeapReuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace lorvent {

void KeepFreedHeapForReuse() {
#if defined(M_TRIM_THRESHOLD)
    // glibc gives back a free heap top larger than 128 KiB; 8 MiB stays well above a run's
    // churn and far below what the program holds anyway.
    constexpr int KeptBytes = 8 << 20;
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
#endif
}

} // namespace lorvent
