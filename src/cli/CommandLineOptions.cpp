/*
 * Turns the command line into a ParsedCommandLine and produces the help and version texts.
 * ParseCommandLine drives getopt_long over one table of long options and one string of short ones,
 * and passes values that need checking to small converters, which return the program's own form or
 * throw UsageError. What remains after the options becomes the list of paths, and conflicts
 * between options are checked last. The scan uses getopt's process-wide variables, so two calls
 * must not overlap. An option is spread over the table, the switch and the help text, which have
 * to be changed together.
 */
#include "CommandLineOptions.h"

#include "CommandLineText.h"
#include "languages/ServiceLanguageCodes.h"
#include "platform/ProjectIdentity.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <getopt.h>

namespace lorvent::cli {
namespace {

// Long options that have no short form.
enum LongOnly : int {
    // Starts above every character code, so that these values cannot collide with the letters, ':'
    // or '?' that getopt_long returns. OptionWritten also relies on this being the smallest value
    // here: anything below it is taken for a letter.
    LanguageInNames = 256,
    NoLanguageInNames,
    Utf8,
    NoUtf8,
    HearingImpaired,
    AllowMachineTranslated,
    NoByName,
    Fit,
    NoFit,
    ConvertFrameRate,
    NoConvertFrameRate,
    Force,
    Age,
    DryRun,
    Json,
    Config,
    IgnoreHistory,
    Forget,
    Help,
    Version,
};

// A null flag pointer makes getopt_long return the last member of the row, so --quiet yields 'q'
// and lands in the same case as -q. getopt_long also accepts unambiguous beginnings, such as --dry
// for --dry-run, so adding a name can make a shortened one ambiguous. The row of zeros ends the
// scan of the table and must stay last.
constexpr option LongOptions[] = {
    {"language", required_argument, nullptr, 'l'},
    {"source", required_argument, nullptr, 's'},
    {"all", no_argument, nullptr, 'a'},
    {"language-in-names", no_argument, nullptr, LanguageInNames},
    {"no-language-in-names", no_argument, nullptr, NoLanguageInNames},
    {"utf8", no_argument, nullptr, Utf8},
    {"no-utf8", no_argument, nullptr, NoUtf8},
    {"hearing-impaired", required_argument, nullptr, HearingImpaired},
    {"allow-machine-translated", no_argument, nullptr, AllowMachineTranslated},
    {"no-by-name", no_argument, nullptr, NoByName},
    {"fit", no_argument, nullptr, Fit},
    {"no-fit", no_argument, nullptr, NoFit},
    {"convert-frame-rate", no_argument, nullptr, ConvertFrameRate},
    {"no-convert-frame-rate", no_argument, nullptr, NoConvertFrameRate},
    {"force", no_argument, nullptr, Force},
    {"age", required_argument, nullptr, Age},
    {"dry-run", no_argument, nullptr, DryRun},
    {"json", no_argument, nullptr, Json},
    {"quiet", no_argument, nullptr, 'q'},
    {"verbose", no_argument, nullptr, 'v'},
    {"config", required_argument, nullptr, Config},
    {"ignore-history", no_argument, nullptr, IgnoreHistory},
    {"forget", no_argument, nullptr, Forget},
    {"help", no_argument, nullptr, Help},
    {"version", no_argument, nullptr, Version},
    {nullptr, 0, nullptr, 0},
};

// "+" would stop at the first path; GNU order takes options after paths too. The leading ":"
// makes a missing value tell itself apart from an unknown option.
constexpr const char* ShortOptions = ":l:s:aqv";

// Refuses a language while the options are still being read, so a mistyped code ends the parse
// before any path is collected. The message quotes the text as typed.
LanguageCode LanguageOf(const std::string& typed) {
    const std::string code = languages::LanguageDialogCode(typed);
    if (code.empty())
        throw UsageError(Filled(QCoreApplication::translate("lorvent::cli::CommandLineOptions",
                                                            "unknown language '%1'"),
                                {typed}));
    return LanguageCode(QString::fromStdString(code));
}

// Ignores the case of what was typed by lowering that side only; a catalogue name therefore has to
// be in lower case to be found.
std::string SourceOf(const std::string& typed, const SourceCatalogue& catalogue) {
    std::string lower = typed;
    // std::tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the unsigned char parameter.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const SourceDescription* source : catalogue) {
        if (source->name == lower)
            return source->name;
    }
    throw UsageError(Filled(
        QCoreApplication::translate("lorvent::cli::CommandLineOptions", "unknown source '%1'"),
        {typed}));
}

// The words are compared exactly, so "Prefer" or an empty value is refused like any other unknown
// word.
HearingImpairedChoice HearingImpairedOf(const std::string& typed) {
    if (typed == "either")
        return HearingImpairedChoice::Either;
    if (typed == "prefer")
        return HearingImpairedChoice::Prefer;
    if (typed == "avoid")
        return HearingImpairedChoice::Avoid;
    throw UsageError(Filled(
        QCoreApplication::translate("lorvent::cli::CommandLineOptions",
                                    "--hearing-impaired takes either, prefer or avoid, not '%1'"),
        {typed}));
}

// The option as the user wrote it, for a message about it.
std::string OptionWritten(char* argv[], int optionIndex, int shortOption) {
    // A long option's value stands in optopt when its value is missing; letters are short.
    if (shortOption > 0 && shortOption < LanguageInNames)
        return std::string("-") + static_cast<char>(shortOption);
    std::string written = argv[optionIndex];
    // Cuts off an attached value: "--colour=red" is reported as "--colour". Without '=' find gives
    // npos, and substr then keeps the whole argument.
    return written.substr(0, written.find('='));
}

} // namespace

// Reads a run of number and unit pairs and adds them up. "1w2d" gives 604800 + 172800 = 777600
// seconds. Units may come in any order and may repeat, so "1h1h" is two hours. Empty text, a
// number without a unit, a unit without a number, spaces and signs all give nullopt; "0h" is valid
// and gives zero.
std::optional<std::chrono::seconds> ParseDuration(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::chrono::seconds total{0};
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t digitsEnd = at;
        while (digitsEnd < text.size() && std::isdigit(static_cast<unsigned char>(text[digitsEnd])))
            ++digitsEnd;
        // Nine digits of weeks still fit the seconds of a 64-bit count.
        if (digitsEnd == at || digitsEnd - at > 9 || digitsEnd == text.size())
            return std::nullopt;
        // The check above leaves one to nine digits here, so stoll can neither fail to find a
        // number nor run out of range.
        const long long number = std::stoll(std::string(text.substr(at, digitsEnd - at)));
        switch (text[digitsEnd]) {
        case 'h':
            total += std::chrono::hours(number);
            break;
        case 'd':
            total += std::chrono::days(number);
            break;
        case 'w':
            total += std::chrono::weeks(number);
            break;
        // Units are lower case only; "2W" ends here and makes the whole text invalid, whatever was
        // summed before it.
        default:
            return std::nullopt;
        }
        // Steps over the unit letter to the next pair. In "1w2d" this moves from 0 to 2 and then
        // to 4, the length of the text, which ends the loop.
        at = digitsEnd + 1;
    }
    return total;
}

// Throws UsageError at the first option that is wrong, even when --help or --version came before
// it. getopt_long may reorder the pointers in argv, so the caller should not count on their order
// afterwards.
ParsedCommandLine ParseCommandLine(int argc, char* argv[], const SourceCatalogue& catalogue) {
    ParsedCommandLine parsed;
    CommandLineOptions& options = parsed.options;
    // Keeps getopt_long from printing its own messages; errors reach the user through UsageError
    // instead.
    opterr = 0;
    optind = 0; // a full new scan, also when called again
    for (;;) {
        const int option = getopt_long(argc, argv, ShortOptions, LongOptions, nullptr);
        if (option == -1)
            break;
        // optarg is null for options that take no value, and a std::string must not be built from
        // a null pointer.
        const std::string value = optarg ? optarg : "";
        switch (option) {
        case 'l':
            // Appending keeps the order in which the languages were typed, which is their order of
            // preference. Repeated ones are not removed here.
            options.languages.push_back(LanguageOf(value));
            break;
        case 's':
            options.sources.push_back(SourceOf(value, catalogue));
            break;
        case 'a':
            options.allSubtitles = true;
            break;
        case LanguageInNames:
        case NoLanguageInNames:
            // Both spellings set the one field, so the later of them on the command line wins. The
            // other pairs with a "no" form work the same way.
            options.languageInNames = option == LanguageInNames;
            break;
        case Utf8:
        case NoUtf8:
            options.saveAsUtf8 = option == Utf8;
            break;
        case HearingImpaired:
            options.hearingImpaired = HearingImpairedOf(value);
            break;
        case AllowMachineTranslated:
            options.machineMadeAllowed = true;
            break;
        case NoByName:
            options.noSearchByName = true;
            break;
        case Fit:
        case NoFit:
            options.checkFit = option == Fit;
            break;
        case ConvertFrameRate:
        case NoConvertFrameRate:
            options.convertFrameRates = option == ConvertFrameRate;
            break;
        case Force:
            options.force = true;
            break;
        case Age:
            options.age = ParseDuration(value);
            // Tests whether a duration was read, not its length, so "--age 0h" passes and "--age
            // 36" is refused for its missing unit.
            if (!options.age)
                throw UsageError(
                    Filled(QCoreApplication::translate(
                               "lorvent::cli::CommandLineOptions",
                               "--age takes a duration such as 36h, 2w or 1w2d, not '%1'"),
                           {value}));
            break;
        case DryRun:
            options.dryRun = true;
            break;
        case Json:
            options.json = true;
            break;
        case 'q':
            options.quiet = true;
            break;
        case 'v':
            options.verbose = true;
            break;
        case Config:
            options.configFolder = value;
            break;
        case IgnoreHistory:
            options.ignoreHistory = true;
            break;
        case Forget:
            // Gives way to --help and --version in either order: "--version --forget" stays with
            // the version, and "--forget --version" ends there too. Between --help and --version
            // the later one wins.
            if (parsed.action == ParsedCommandLine::Action::Run)
                parsed.action = ParsedCommandLine::Action::Forget;
            break;
        case Help:
            parsed.action = ParsedCommandLine::Action::Help;
            break;
        case Version:
            parsed.action = ParsedCommandLine::Action::Version;
            break;
        // Returned for a missing value because the short option string begins with ':'.
        // getopt_long has already moved past the option, so it stands at optind - 1: in
        // "lorvent-cli a.mkv --age" optind is 3 and the message names argv[2].
        case ':':
            throw UsageError(Filled(QCoreApplication::translate("lorvent::cli::CommandLineOptions",
                                                                "option '%1' needs a value"),
                                    {OptionWritten(argv, optind - 1, optopt)}));
        default:
            // An unknown short option in a bundle is optopt; a long one is the argument read.
            throw UsageError(Filled(QCoreApplication::translate("lorvent::cli::CommandLineOptions",
                                                                "unknown option '%1'"),
                                    {optopt != 0 ? OptionWritten(argv, 0, optopt)
                                                 : OptionWritten(argv, optind - 1, 0)}));
        }
    }
    // By now getopt_long has moved the options ahead of the other arguments, which keep their
    // order among themselves. Everything after a "--" also ends up here, so a path may begin with
    // a dash.
    for (int i = optind; i < argc; ++i)
        options.paths.emplace_back(argv[i]);
    // Checked after the loop so that the order of the two options does not matter.
    if (options.quiet && options.verbose)
        throw UsageError(Filled(QCoreApplication::translate(
            "lorvent::cli::CommandLineOptions", "--quiet and --verbose cannot go together")));
    return parsed;
}

// The long literal is also the key under which Qt looks up its translation, so any change to it,
// even in spacing, shows the English text until the translations are updated. The names of the
// sources come from the catalogue, in its order, joined as "a, b".
std::string HelpText(const SourceCatalogue& catalogue) {
    std::string sources;
    for (const SourceDescription* source : catalogue)
        sources += (sources.empty() ? "" : ", ") + source->name;
    //: The options' names, the values they take (either, prefer, avoid), the file names and the
    //: media manager's variables stay as they are. %1 is the list of the sources' names.
    return Filled(
        QCoreApplication::translate(
            "lorvent::cli::CommandLineOptions",
            "Usage: lorvent-cli [OPTION]... PATH...\n"
            "  or:  lorvent-cli [OPTION]...   (paths from a media manager's environment)\n"
            "Fetch subtitles for movie files, and for the movies in folders and below them.\n"
            "\n"
            "  -l, --language CODE         a wanted language; repeat it in order of preference\n"
            "                                (ENG, hr, deu, pt-BR, ...; default: languages.ini)\n"
            "  -s, --source NAME           ask only this source; repeatable\n"
            "                                (%1)\n"
            "  -a, --all                   install every subtitle found for a language\n"
            "      --language-in-names     name files Movie.en.srt and fetch every language\n"
            "      --no-language-in-names  name files Movie.srt\n"
            "      --utf8, --no-utf8       save subtitles as UTF-8, or as they came\n"
            "      --hearing-impaired either|prefer|avoid\n"
            "                              how subtitles for the hearing impaired are chosen\n"
            "      --allow-machine-translated  allow subtitles made by a machine or an AI\n"
            "      --no-by-name            never search by the movie's name\n"
            "      --fit, --no-fit         pass over subtitles found by name that end well\n"
            "                                after the movie or before most of it, or do not\n"
            "      --convert-frame-rate, --no-convert-frame-rate\n"
            "                              convert subtitles found by name to the movie's\n"
            "                                frame rate where the source can, else pass them\n"
            "                                over; or take them as they come\n"
            "      --force                 ask also for movies that have subtitles already\n"
            "                                beside them or inside them\n"
            "      --age DURATION          only movies changed within DURATION (36h, 2w, 1w2d)\n"
            "      --dry-run               search only: download and write nothing\n"
            "      --json                  write the results as JSON Lines\n"
            "  -q, --quiet                 print nothing but errors\n"
            "  -v, --verbose               print what each source said, on standard error\n"
            "      --config DIR            read services.ini and languages.ini from DIR\n"
            "      --ignore-history        ask again now about movies that found nothing lately\n"
            "      --forget PATH...        remove what the history holds about these movies\n"
            "      --help                  show this help and exit\n"
            "      --version               show the version and exit\n"
            "\n"
            "Options not given take their values from the settings the window saves.\n"
            "Exit status: 0 every movie has a subtitle, 1 some movie has none, 2 usage error,\n"
            "3 a source refused the run, 4 the configuration cannot be read or the HTTP\n"
            "module cannot be loaded, 128+N stopped by signal N.\n"
            "\n"
            "Without PATH, the paths come from radarr_moviefile_path, sonarr_episodefile_paths\n"
            "or sonarr_episodefile_path; radarr_eventtype=Test or sonarr_eventtype=Test checks\n"
            "the settings of the enabled sources.\n"
            "See lorvent-cli(1) for more.\n"),
        {sources});
}

// Left untranslated, with the name and version on the first line and the web address on the
// second, each ended by a line break.
std::string VersionText() {
    return "lorvent-cli " + std::string(fixed::ProgramVersion) + "\n" +
           std::string(fixed::ProjectWebAddress) + "\n";
}

} // namespace lorvent::cli
