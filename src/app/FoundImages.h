#pragma once

#include <QIcon>

namespace lorvent {

// The two images of the "Found" column, by their index.
enum class FoundImage { Found = 0, NotFound = 1 };

// A green tick for Found, a red cross for NotFound, 16 x 16.
QIcon FoundImageIcon(FoundImage image);

} // namespace lorvent
