#pragma once

#include "ServiceChoices.h"

#include <QString>

namespace lorvent {

// The per-user settings file that keeps the service choices (never a password): in the
// user's configuration folder, written only when the user saves the Services dialog, and
// readable and writable by its owner only, since it holds their API key.
QString DefaultServicesIniPath();

// The choices in the file; the defaults for what it does not hold, or when it is missing. A
// file that others may read or write is first tightened to its owner, where that can be done.
ServiceChoices ReadServiceChoices(const QString& path);
// Creates the file, and the folders it needs, open to the owner only. Raises
// std::runtime_error, naming the file, when it cannot be written.
void WriteServiceChoices(const QString& path, const ServiceChoices& choices);

} // namespace lorvent
