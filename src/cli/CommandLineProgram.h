#pragma once

#include "sources/SourceDescription.h"

namespace lorvent::cli {

// The whole of lorvent-cli after the QCoreApplication is made: reads the command line (or a
// media manager's environment), the settings, gathers the movies, runs them through the
// sources of `catalogue` and returns the exit status.
int RunCommandLineProgram(int argc, char* argv[], const SourceCatalogue& catalogue);

} // namespace lorvent::cli
