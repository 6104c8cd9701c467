#pragma once

#include "settings/LanguageCode.h"
#include "sources/SourceDescription.h"
#include "sources/SubtitleFileRules.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lorvent::cli {

// What the command line asks for. An option not given leaves the settings files' value.
struct CommandLineOptions {
    std::vector<std::string> paths; // as given, in their order
    std::vector<LanguageCode> languages;
    std::vector<std::string> sources; // command-line names, in the catalogue's spelling
    bool allSubtitles = false;
    std::optional<bool> languageInNames;
    std::optional<bool> saveAsUtf8;
    std::optional<HearingImpairedChoice> hearingImpaired;
    bool machineMadeAllowed = false;
    bool noSearchByName = false;
    std::optional<bool> checkFit;
    std::optional<bool> convertFrameRates;
    bool force = false;
    std::optional<std::chrono::seconds> age;
    bool dryRun = false;
    bool json = false;
    bool quiet = false;
    bool verbose = false;
    std::optional<std::string> configFolder;
    bool ignoreHistory = false;
};

// What the command line is to do.
struct ParsedCommandLine {
    enum class Action { Run, Forget, Help, Version };
    Action action = Action::Run;
    CommandLineOptions options;
};

// A command line that cannot be taken: the message names what was wrong, in one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the options and paths after the program's name, GNU style: long options with their
// value after "=" or as the next argument, short ones bundled, options and paths in any
// order, "--" ending the options. Languages are taken in every form LanguageDialogCode takes,
// sources by the command-line names of `catalogue`. Raises UsageError.
ParsedCommandLine ParseCommandLine(int argc, char* argv[], const SourceCatalogue& catalogue);

// A duration as "36h", "2w" or "1w2d": numbers each followed by a unit, h (hours), d (days)
// or w (weeks). Empty when `text` is none.
std::optional<std::chrono::seconds> ParseDuration(std::string_view text);

// What --help prints, naming the sources of `catalogue`.
std::string HelpText(const SourceCatalogue& catalogue);
// What --version prints.
std::string VersionText();

} // namespace lorvent::cli
