#pragma once

#include "CommandLineOptions.h"
#include "settings/ServiceChoices.h"

#include <stdexcept>

namespace lorvent::cli {

// The configuration cannot be read; the message names the file or folder and why.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a command-line run asks with: the settings files the window keeps, read and never
// written, with the command line's options over them.
struct CommandLineSettings {
    std::vector<LanguageCode> languages;
    ServiceChoices choices;
    // The sources asked, in `catalogue`'s order: those named by --source, else all.
    SourceCatalogue sources;
};

// Reads services.ini and languages.ini from the folder of --config, else where the window
// reads them, and puts the options over them. A source named by --source is asked even when
// the Services settings switch it off. Raises ConfigurationError.
CommandLineSettings ReadCommandLineSettings(const CommandLineOptions& options,
                                            const SourceCatalogue& catalogue);

} // namespace lorvent::cli
