#include "CommandLineProgram.h"

#include "CommandLineOptions.h"
#include "CommandLineRun.h"
#include "CommandLineSettings.h"
#include "CommandLineText.h"
#include "MediaManager.h"
#include "StopSignals.h"
#include "TerminalPassword.h"
#include "history/HistoryDatabase.h"
#include "movies/MovieGathering.h"
#include "platform/FolderScan.h"
#include "platform/HttpError.h"
#include "run/DownloadRun.h"
#include "run/RunHistory.h"
#include "run/RunSources.h"
#include "settings/AccountPasswords.h"
#include "uisupport/TranslatedPhrase.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lorvent::cli {
namespace {

constexpr int UsageStatus = 2;
constexpr int RefusedStatus = 3;
constexpr int ConfigurationStatus = 4;

void Say(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

int UsageFailure(const std::string& message) {
    Say(stderr,
        "lorvent-cli: " + message + "\n" +
            Filled(QCoreApplication::translate("lorvent::cli::CommandLineProgram",
                                               "Try 'lorvent-cli --help' for more information.")) +
            "\n");
    return UsageStatus;
}

// Where the sources' services are, when not at their fixed addresses: LORVENT_ENDPOINTS holds
// "name=url" pairs separated by blanks (a local mirror, a proxy, a test's servers).
std::map<std::string, std::string> EndpointsFromEnvironment() {
    std::map<std::string, std::string> endpoints;
    const char* given = std::getenv("LORVENT_ENDPOINTS");
    std::istringstream pairs(given ? given : "");
    for (std::string pair; pairs >> pair;) {
        if (const std::size_t equals = pair.find('='); equals != std::string::npos)
            endpoints[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return endpoints;
}

// Gets every password the asked sources' accounts need before any request; returns the
// message that says how to give the first one missing, empty when none is.
std::string MissingPassword(const CommandLineSettings& settings, AccountPasswords& passwords,
                            TerminalPassword& question, bool checking) {
    for (const SourceDescription* source : settings.sources) {
        if (!IsAskedInRun(*source, settings.choices) || (checking && !source->check))
            continue;
        const SourceValues& values = settings.choices.ValuesOf(*source);
        for (const SourceField& field : source->fields) {
            if (field.kind != SourceField::Kind::Password || !source->Counts(field, values))
                continue;
            const std::string account = source->Value(values, field.accountField);
            if (account.empty())
                continue;
            question = TerminalPassword(PasswordVariable(source->name));
            if (!passwords.PasswordOf(account))
                //: %1 is the name of the service, %2 the account, %3 the environment variable.
                return Filled(QCoreApplication::translate(
                                  "lorvent::cli::CommandLineProgram",
                                  "%1 needs the password of the account %2, and none was given: "
                                  "keep it in the keyring (the Services dialog), or set the "
                                  "environment variable %3, or run on a terminal to be asked "
                                  "for it"),
                              {source->label, account, question.Variable()});
        }
    }
    return {};
}

// Whether a setting of `source` is a key to check with its values.
bool HasKeyToCheck(const SourceDescription& source, const SourceValues& values) {
    return std::ranges::any_of(source.fields, [&](const SourceField& field) {
        return field.kind == SourceField::Kind::Key && source.Counts(field, values);
    });
}

// A media manager's Test event: each asked source that has a check and a key checks them.
int CheckSources(const CommandLineSettings& settings, SourceEnvironment& environment) {
    int status = 0;
    for (const SourceDescription* source : settings.sources) {
        const SourceValues& values = settings.choices.ValuesOf(*source);
        if (!source->check || !IsAskedInRun(*source, settings.choices) ||
            !HasKeyToCheck(*source, values))
            continue;
        if (source->problem) {
            if (const std::optional<Phrase> problem = source->problem(values)) {
                Say(stderr, "lorvent-cli: " + Translated(*problem).toStdString() + "\n");
                status = RefusedStatus;
                continue;
            }
        }
        try {
            Say(stdout,
                Translated(source->check(values, environment).message).toStdString() + "\n");
        } catch (const SourceFailure& failure) {
            Say(stderr,
                "lorvent-cli: " + Translated(FailureMessage(source->label, failure)).toStdString() +
                    "\n");
            status = RefusedStatus;
        }
    }
    return status;
}

// Everything a path is not, as a usage error; empty when it names a file or folder.
std::string PathProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return {};
    const std::string why = std::strerror(errno);
    //: %1 is the path, %2 why it cannot be reached.
    return Filled(
        QCoreApplication::translate("lorvent::cli::CommandLineProgram", "cannot access '%1': %2"),
        {path, why});
}

bool ChangedWithin(const std::string& path, std::chrono::seconds age) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    const auto changed = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - changed <= age;
}

// The movies of the paths, as the window's list would hold them. A folder that cannot be
// listed is told, and the walk goes on with the next path; returns false when one was.
bool GatherMovies(const std::vector<std::string>& paths, std::vector<std::string>& movies) {
    bool whole = true;
    for (const std::string& path : paths) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
            // A file named on the command line is taken as Add file takes it, whatever its
            // extension.
            movies.push_back(path);
            continue;
        }
        try {
            CollectMovieFolder(path, movies);
        } catch (const FolderListingError& error) {
            Say(stderr, "lorvent-cli: " + Translated(error.Told()).toStdString() + "\n");
            whole = false;
        }
    }
    SortMoviePaths(movies);
    return whole;
}

// --forget: the history's rows about the movies of `paths` (files, or the movies of folders)
// removed, a line per movie.
int ForgetMovies(const std::vector<std::string>& paths) {
    if (paths.empty())
        return UsageFailure(Filled(QCoreApplication::translate(
            "lorvent::cli::CommandLineProgram", "--forget needs the PATH of a movie or a folder")));
    for (const std::string& path : paths) {
        if (const std::string problem = PathProblem(path); !problem.empty())
            return UsageFailure(problem);
    }
    std::vector<std::string> movies;
    const bool wholeWalk = GatherMovies(paths, movies);
    const std::optional<std::filesystem::path> database = UsualHistory().database;
    if (!database) {
        Say(stderr,
            "lorvent-cli: " +
                Filled(QCoreApplication::translate("lorvent::cli::CommandLineProgram",
                                                   "there is no place for the history (no HOME)")) +
                "\n");
        return ConfigurationStatus;
    }
    std::vector<ForgetOutcome> outcomes;
    try {
        outcomes = lorvent::ForgetMovies(
            *database, std::vector<std::filesystem::path>(movies.begin(), movies.end()));
    } catch (const history::HistoryError& error) {
        Say(stderr, std::string("lorvent-cli: ") + error.what() + "\n");
        return ConfigurationStatus;
    }
    bool allRead = wholeWalk;
    for (std::size_t i = 0; i < movies.size(); ++i) {
        const char* word = "forgotten ";
        if (outcomes[i] == ForgetOutcome::NothingKept)
            word = "not-kept  ";
        else if (outcomes[i] == ForgetOutcome::Unreadable) {
            word = "failed    ";
            allRead = false;
        }
        Say(stdout, word + movies[i] + "\n");
    }
    return allRead ? 0 : 1;
}

} // namespace

int RunCommandLineProgram(int argc, char* argv[], const SourceCatalogue& catalogue) {
    ParsedCommandLine parsed;
    try {
        parsed = ParseCommandLine(argc, argv, catalogue);
    } catch (const UsageError& error) {
        return UsageFailure(error.what());
    }
    if (parsed.action == ParsedCommandLine::Action::Help) {
        Say(stdout, HelpText(catalogue));
        return 0;
    }
    if (parsed.action == ParsedCommandLine::Action::Version) {
        Say(stdout, VersionText());
        return 0;
    }
    CommandLineOptions& options = parsed.options;
    if (parsed.action == ParsedCommandLine::Action::Forget)
        return ForgetMovies(options.paths);
    bool checking = false;
    if (options.paths.empty()) {
        MediaManagerCall call = MediaManagerFromEnvironment();
        checking = call.test;
        options.paths = std::move(call.paths);
        if (!checking && options.paths.empty())
            return UsageFailure(Filled(QCoreApplication::translate(
                "lorvent::cli::CommandLineProgram",
                "no PATH given, and no media manager's path in the environment")));
    }
    for (const std::string& path : options.paths) {
        if (const std::string problem = PathProblem(path); !problem.empty())
            return UsageFailure(problem);
    }

    CommandLineSettings settings;
    try {
        settings = ReadCommandLineSettings(options, catalogue);
    } catch (const ConfigurationError& error) {
        Say(stderr, std::string("lorvent-cli: ") + error.what() + "\n");
        return ConfigurationStatus;
    }
    CatchStopSignals();

    SourceEnvironment environment;
    // Nothing can be asked without the HTTP module: said once, before any request.
    try {
        environment.http.LoadModule();
    } catch (const HttpError& error) {
        Say(stderr, std::string("lorvent-cli: ") + error.what() + "\n");
        return ConfigurationStatus;
    }
    SystemKeyring keyring;
    TerminalPassword question("");
    AccountPasswords passwords(keyring, question);
    environment.endpoints = EndpointsFromEnvironment();
    environment.passwords = &passwords;
    const std::string missing = MissingPassword(settings, passwords, question, checking);
    // A stop at the password's prompt gives no password: the stop is what happened.
    if (const int signal = StopSignal(); signal != 0)
        return 128 + signal;
    if (!missing.empty()) {
        Say(stderr, "lorvent-cli: " + missing + "\n");
        return RefusedStatus;
    }
    if (checking)
        return CheckSources(settings, environment);

    std::vector<std::string> movies;
    const bool wholeWalk = GatherMovies(options.paths, movies);
    if (options.age)
        std::erase_if(
            movies, [&](const std::string& movie) { return !ChangedWithin(movie, *options.age); });

    const OutputChoices output{options.json, options.quiet, options.verbose,
                               !options.quiet && ::isatty(STDERR_FILENO) == 1};
    CommandLineRun run(
        std::move(movies), settings.languages, settings.choices, options.allSubtitles,
        options.dryRun, !options.ignoreHistory, [] { return StopSignal() != 0; }, output);
    DownloadRun(run, run, settings.sources, environment, UsualHistory()).Execute();
    if (const int signal = StopSignal(); signal != 0)
        return 128 + signal;
    return wholeWalk ? run.ExitStatus() : std::max(run.ExitStatus(), 1);
}

} // namespace lorvent::cli
