#include "ServiceChoicesFile.h"

#include "platform/OwnerOnlyFiles.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace lorvent {
namespace {

constexpr const char* SearchByNameKey = "Search/ByName";
constexpr const char* SkipSubtitledKey = "Run/SkipMoviesWithSubtitles";
constexpr const char* WaitAfterNothingFoundKey = "Run/WaitAfterNothingFound";
constexpr const char* LanguageInNamesKey = "SubtitleFiles/LanguageInNames";
constexpr const char* SaveAsUtf8Key = "SubtitleFiles/SaveAsUtf8";
constexpr const char* HearingImpairedKey = "SubtitleFiles/HearingImpaired";
constexpr const char* MachineMadeKey = "SubtitleFiles/MachineMadeAllowed";
constexpr const char* CheckFitKey = "SubtitleFiles/CheckFit";
constexpr const char* ConvertFrameRatesKey = "SubtitleFiles/ConvertFrameRates";

QString KeyOf(const SourceDescription& source, const SourceField& field) {
    return QString::fromStdString(source.section + "/" + field.key);
}

// The value of `field` as the file holds it; a word that is no choice, or a flag that is no
// flag, reads as the default.
std::string ReadValue(const QSettings& file, const QString& key, const SourceField& field) {
    switch (field.kind) {
    case SourceField::Kind::Flag:
        return file.value(key, field.defaultValue == "true").toBool() ? "true" : "false";
    case SourceField::Kind::Choice: {
        const std::string word = file.value(key).toString().trimmed().toStdString();
        for (const auto& [choice, label] : field.choices) {
            if (choice == word)
                return word;
        }
        return field.defaultValue;
    }
    case SourceField::Kind::Text:
    case SourceField::Kind::Key:
    case SourceField::Kind::Password:
        break;
    }
    return file.value(key).toString().trimmed().toStdString();
}

std::filesystem::path LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The hearing-impaired choice as the file writes it.
constexpr std::pair<HearingImpairedChoice, const char*> HearingImpairedWords[] = {
    {HearingImpairedChoice::Either, "either"},
    {HearingImpairedChoice::Prefer, "prefer"},
    {HearingImpairedChoice::Avoid, "avoid"},
};

HearingImpairedChoice HearingImpairedOf(const QString& word) {
    for (const auto& [choice, written] : HearingImpairedWords) {
        if (word == written)
            return choice;
    }
    return HearingImpairedChoice::Either;
}

const char* WordOf(HearingImpairedChoice choice) {
    for (const auto& [listed, written] : HearingImpairedWords) {
        if (listed == choice)
            return written;
    }
    return "either";
}

} // namespace

QString DefaultServicesIniPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/services.ini";
}

ServiceChoices ReadServiceChoices(const QString& path, const SourceCatalogue& catalogue) {
    try {
        // Older versions of Lorvent wrote the file readable by everyone.
        TightenToOwnerOnly(LocalPath(path));
    } catch (const FileWriteError&) {
        // Not the user's to change (owned by another, on a read-only disk): the choices are still
        // read, and a Save reports why it cannot write the file.
    }
    const QSettings file(path, QSettings::IniFormat);
    ServiceChoices choices;
    for (const SourceDescription* source : catalogue) {
        SourceValues values;
        for (const SourceField& field : source->fields) {
            const QString key = KeyOf(*source, field);
            // Passwords live in the keyring, never here.
            if (field.kind != SourceField::Kind::Password && file.contains(key))
                values[field.key] = ReadValue(file, key, field);
        }
        values = source->WithoutDefaults(std::move(values));
        if (!values.empty())
            choices.sources[source->name] = std::move(values);
    }
    choices.searchByName = file.value(SearchByNameKey, true).toBool();
    choices.skipMoviesWithSubtitles = file.value(SkipSubtitledKey, false).toBool();
    choices.waitAfterNothingFound = file.value(WaitAfterNothingFoundKey, false).toBool();
    choices.languageInNames = file.value(LanguageInNamesKey, false).toBool();
    choices.saveAsUtf8 = file.value(SaveAsUtf8Key, false).toBool();
    choices.hearingImpaired = HearingImpairedOf(file.value(HearingImpairedKey).toString());
    choices.machineMadeAllowed = file.value(MachineMadeKey, false).toBool();
    choices.checkFit = file.value(CheckFitKey, false).toBool();
    choices.convertFrameRates = file.value(ConvertFrameRatesKey, false).toBool();
    return choices;
}

void WriteServiceChoices(const QString& path, const ServiceChoices& choices,
                         const SourceCatalogue& catalogue) {
    // The file holds the user's API key. QSettings would create a missing file with the usual
    // mode, and gives a file it replaces the old one's permissions: so the file is made the
    // owner's alone before the key goes in.
    const std::filesystem::path localPath = LocalPath(path);
    CreateOwnerOnlyFolders(localPath.parent_path());
    MakeOwnerOnlyFile(localPath);
    QSettings file(path, QSettings::IniFormat);
    for (const SourceDescription* source : catalogue) {
        for (const SourceField& field : source->fields) {
            if (field.kind != SourceField::Kind::Password)
                file.setValue(KeyOf(*source, field),
                              QString::fromStdString(choices.Value(*source, field.key)));
        }
    }
    file.setValue(SearchByNameKey, choices.searchByName);
    file.setValue(SkipSubtitledKey, choices.skipMoviesWithSubtitles);
    file.setValue(WaitAfterNothingFoundKey, choices.waitAfterNothingFound);
    file.setValue(LanguageInNamesKey, choices.languageInNames);
    file.setValue(SaveAsUtf8Key, choices.saveAsUtf8);
    file.setValue(HearingImpairedKey, WordOf(choices.hearingImpaired));
    file.setValue(MachineMadeKey, choices.machineMadeAllowed);
    file.setValue(CheckFitKey, choices.checkFit);
    file.setValue(ConvertFrameRatesKey, choices.convertFrameRates);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw std::runtime_error("Cannot write file \"" + path.toStdString() + "\"");
}

} // namespace lorvent
