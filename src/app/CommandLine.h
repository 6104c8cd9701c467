#pragma once

#include <QByteArrayList>

namespace lorvent {

// The paths given after the program's name (file managers pass the files and folders to
// open), as the bytes the system passed them, so that a name in any encoding stays intact.
// A relative path is taken from the current folder and made absolute, since the list holds
// full paths.
QByteArrayList CommandLinePaths(int argc, const char* const argv[]);

} // namespace lorvent
