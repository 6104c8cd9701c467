#include "AllSources.h"

#include "napiprojekt/NapiprojektDescription.h"
#include "opensubtitles/OpenSubtitlesDescription.h"
#include "subdb/SubDBDescription.h"
#include "gestdown/GestdownDescription.h"
#include "subdl/SubDLDescription.h"

namespace lorvent {

const SourceCatalogue& AllSources() {
    // A new source is one line here (and its folder).
    static const SourceCatalogue all{
        &subdb::Description(),
        &opensubtitles::Description(),
        &napiprojekt::Description(),
        &subdl::Description(),
        &gestdown::Description(),
    };
    return all;
}

} // namespace lorvent
