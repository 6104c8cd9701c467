#pragma once

#include "run/RunWindow.h"

#include <QIcon>

namespace lorvent {

// A green tick for Found, a red cross for NotFound, 16 x 16.
QIcon FoundImageIcon(FoundImage image);

} // namespace lorvent
