#pragma once

#include <QIcon>

namespace lorvent {

// The program's icon in every size it is drawn in, from the resource built into the program
// (the same pictures that are installed for the desktop).
QIcon ApplicationIcon();

} // namespace lorvent
