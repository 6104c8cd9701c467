#include "AllSources.h"

#include "gestdown/GestdownDescription.h"
#include "napiprojekt/NapiprojektDescription.h"
#include "opensubtitles/OpenSubtitlesDescription.h"
#include "subdb/SubDBDescription.h"
#include "subdl/SubDLDescription.h"

namespace lorvent {

const SourceCatalogue& AllSources() {
    // A new source is one line here (and its folder).
    // clang-format off
    static const SourceCatalogue all{
        &subdb::Description(),
        &opensubtitles::Description(),
        &napiprojekt::Description(),
        &subdl::Description(),
        &gestdown::Description(),
    };
    // clang-format on
    return all;
}

} // namespace lorvent
