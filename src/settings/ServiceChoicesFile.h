#pragma once

#include "uisupport/ServiceChoices.h"

#include <QString>

namespace lorvent {

// The per-user settings file that keeps the service choices (never a password): in the
// user's configuration folder, written only when the user saves the Services dialog.
QString DefaultServicesIniPath();

// The choices in the file; the defaults for what it does not hold, or when it is missing.
ServiceChoices ReadServiceChoices(const QString& path);
// Raises std::runtime_error, naming the file, when it cannot be written.
void WriteServiceChoices(const QString& path, const ServiceChoices& choices);

} // namespace lorvent
