#pragma once

#include "sources/SourceDescription.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lorvent {

// The one line the Services dialog's list shows under a source, from what its section holds:
// "needs a key" while a key it needs is empty, "off" while it is switched off, "refused the
// key on 18 Dec" when a Check of these values was refused on that day, else "ready".
QString SourceStateText(const SourceDescription& source, const SourceValues& values,
                        std::optional<QDate> refusedOn);

} // namespace lorvent
