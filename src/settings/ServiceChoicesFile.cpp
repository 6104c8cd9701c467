#include "ServiceChoicesFile.h"

#include "platform/OwnerOnlyFiles.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace lorvent {
namespace {

constexpr const char* ProtocolKey = "OpenSubtitles/Protocol";
constexpr const char* ApiKeyKey = "OpenSubtitles/ApiKey";
constexpr const char* UsernameKey = "OpenSubtitles/Username";
constexpr const char* AskSubDBKey = "SubDB/Ask";
constexpr const char* SearchByNameKey = "Search/ByName";
constexpr const char* SubDLApiKeyKey = "SubDL/ApiKey";
constexpr const char* SkipSubtitledKey = "Run/SkipMoviesWithSubtitles";
constexpr const char* LanguageInNamesKey = "SubtitleFiles/LanguageInNames";
constexpr const char* SaveAsUtf8Key = "SubtitleFiles/SaveAsUtf8";
constexpr const char* HearingImpairedKey = "SubtitleFiles/HearingImpaired";
constexpr const char* MachineMadeKey = "SubtitleFiles/MachineMadeAllowed";
constexpr const char* RestProtocol = "rest";
constexpr const char* XmlRpcProtocol = "xml-rpc";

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

ServiceChoices ReadServiceChoices(const QString& path) {
    try {
        // Older versions of Lorvent wrote the file readable by everyone.
        TightenToOwnerOnly(LocalPath(path));
    } catch (const FileWriteError&) {
        // Not the user's to change (owned by another, on a read-only disk): the choices are still
        // read, and a Save reports why it cannot write the file.
    }
    const QSettings file(path, QSettings::IniFormat);
    ServiceChoices choices;
    if (file.value(ProtocolKey).toString() == RestProtocol)
        choices.protocol = OpenSubtitlesProtocol::Rest;
    choices.apiKey = file.value(ApiKeyKey).toString().trimmed();
    choices.username = file.value(UsernameKey).toString().trimmed();
    choices.askSubDB = file.value(AskSubDBKey, true).toBool();
    choices.searchByName = file.value(SearchByNameKey, true).toBool();
    choices.subdlApiKey = file.value(SubDLApiKeyKey).toString().trimmed();
    choices.skipMoviesWithSubtitles = file.value(SkipSubtitledKey, false).toBool();
    choices.languageInNames = file.value(LanguageInNamesKey, false).toBool();
    choices.saveAsUtf8 = file.value(SaveAsUtf8Key, false).toBool();
    choices.hearingImpaired = HearingImpairedOf(file.value(HearingImpairedKey).toString());
    choices.machineMadeAllowed = file.value(MachineMadeKey, false).toBool();
    return choices;
}

void WriteServiceChoices(const QString& path, const ServiceChoices& choices) {
    // The file holds the user's API key. QSettings would create a missing file with the usual
    // mode, and gives a file it replaces the old one's permissions: so the file is made the
    // owner's alone before the key goes in.
    const std::filesystem::path localPath = LocalPath(path);
    CreateOwnerOnlyFolders(localPath.parent_path());
    MakeOwnerOnlyFile(localPath);
    QSettings file(path, QSettings::IniFormat);
    file.setValue(ProtocolKey,
                  choices.protocol == OpenSubtitlesProtocol::Rest ? RestProtocol : XmlRpcProtocol);
    file.setValue(ApiKeyKey, choices.apiKey);
    file.setValue(UsernameKey, choices.username);
    file.setValue(AskSubDBKey, choices.askSubDB);
    file.setValue(SearchByNameKey, choices.searchByName);
    file.setValue(SubDLApiKeyKey, choices.subdlApiKey);
    file.setValue(SkipSubtitledKey, choices.skipMoviesWithSubtitles);
    file.setValue(LanguageInNamesKey, choices.languageInNames);
    file.setValue(SaveAsUtf8Key, choices.saveAsUtf8);
    file.setValue(HearingImpairedKey, WordOf(choices.hearingImpaired));
    file.setValue(MachineMadeKey, choices.machineMadeAllowed);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw std::runtime_error("Cannot write file \"" + path.toStdString() + "\"");
}

} // namespace lorvent
