/*
 * Builds the settings of one command-line run from the ini files and the options. The paths are
 * settled first, and each file is checked before the settings code reads it, so that a broken one
 * ends in a ConfigurationError. The options are then laid over the choices read, and last the
 * sources are picked from the catalogue.
 */
#include "CommandLineSettings.h"

#include "CommandLineText.h"
#include "settings/LanguagesFile.h"
#include "settings/ServiceChoicesFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace lorvent::cli {
namespace {

// Raises ConfigurationError when the file at `path` exists and cannot be read.
void RequireReadable(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    struct stat info {};
    // A file that does not exist is no error. Any other failure of stat goes on to access, whose
    // reason is the one reported.
    if (::stat(local.constData(), &info) != 0 && errno == ENOENT)
        return;
    if (::access(local.constData(), R_OK) != 0) {
        // Kept before the translation and string work below, which may change errno.
        const std::string why = std::strerror(errno);
        throw ConfigurationError(Filled(
            QCoreApplication::translate("lorvent::cli::CommandLineSettings", "cannot read %1: %2"),
            {local.toStdString(), why}));
    }
    if (QSettings(path, QSettings::IniFormat).status() != QSettings::NoError)
        throw ConfigurationError(
            Filled(QCoreApplication::translate("lorvent::cli::CommandLineSettings",
                                               "cannot read %1: it is no ini file"),
                   {local.toStdString()}));
}

// Unlike a missing ini file, a missing folder is an error: a mistyped --config would otherwise
// pass as a folder whose files are merely absent.
void RequireFolder(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        const std::string why = std::strerror(errno);
        throw ConfigurationError(
            Filled(QCoreApplication::translate("lorvent::cli::CommandLineSettings",
                                               "cannot read the configuration folder %1: %2"),
                   {folder, why}));
    }
    if (!S_ISDIR(info.st_mode))
        throw ConfigurationError(Filled(
            QCoreApplication::translate("lorvent::cli::CommandLineSettings",
                                        "cannot read the configuration folder %1: it is no folder"),
            {folder}));
}

} // namespace

CommandLineSettings ReadCommandLineSettings(const CommandLineOptions& options,
                                            const SourceCatalogue& catalogue) {
    QString servicesIni = DefaultServicesIniPath();
    std::optional<LanguagesIniPaths> languagesIni;
    if (options.configFolder) {
        RequireFolder(*options.configFolder);
        const QString folder = QFile::decodeName(QByteArray::fromStdString(*options.configFolder));
        servicesIni = folder + "/services.ini";
        languagesIni = LanguagesIniPaths(folder + "/languages.ini");
    } else {
        languagesIni = ProgramLanguagesIni();
    }
    RequireReadable(servicesIni);

    CommandLineSettings settings;
    settings.languages = options.languages;
    // languages.ini is looked at only when the options name no language, so a broken one does not
    // stop a run that names them.
    if (settings.languages.empty()) {
        RequireReadable(languagesIni->read);
        const LanguagePair codes = LanguagesFile(*languagesIni).Read();
        settings.languages = {codes.primary, codes.secondary};
    }

    ServiceChoices& choices = settings.choices;
    choices = ReadServiceChoices(servicesIni, catalogue);
    // Movies whose subtitles lie beside them or inside them cost no download unless asked for.
    choices.skipMoviesWithSubtitles = !options.force;
    // Each of these options holds a value only when given; otherwise what was read from
    // services.ini stays.
    if (options.languageInNames)
        choices.languageInNames = *options.languageInNames;
    if (options.saveAsUtf8)
        choices.saveAsUtf8 = *options.saveAsUtf8;
    if (options.hearingImpaired)
        choices.hearingImpaired = *options.hearingImpaired;
    if (options.checkFit)
        choices.checkFit = *options.checkFit;
    if (options.convertFrameRates)
        choices.convertFrameRates = *options.convertFrameRates;
    // These two work one way: the first can allow but not forbid, the second can switch the search
    // off but not on.
    choices.machineMadeAllowed = choices.machineMadeAllowed || options.machineMadeAllowed;
    choices.searchByName = choices.searchByName && !options.noSearchByName;

    // Going through the catalogue keeps its order and takes a source named twice only once.
    for (const SourceDescription* source : catalogue) {
        if (options.sources.empty()) {
            settings.sources.push_back(source);
        } else if (std::ranges::find(options.sources, source->name) != options.sources.end()) {
            settings.sources.push_back(source);
            // Sets the source's own field over what the file says; with no source named, the
            // file's value stands.
            if (!source->askField.empty())
                choices.sources[source->name][source->askField] = "true";
        }
    }
    return settings;
}

} // namespace lorvent::cli
