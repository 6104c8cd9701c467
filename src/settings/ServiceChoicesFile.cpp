#include "ServiceChoicesFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <stdexcept>

namespace lorvent {
namespace {

constexpr const char* ProtocolKey = "OpenSubtitles/Protocol";
constexpr const char* ApiKeyKey = "OpenSubtitles/ApiKey";
constexpr const char* UsernameKey = "OpenSubtitles/Username";
constexpr const char* AskSubDBKey = "SubDB/Ask";
constexpr const char* RestProtocol = "rest";
constexpr const char* XmlRpcProtocol = "xml-rpc";

} // namespace

QString DefaultServicesIniPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/services.ini";
}

ServiceChoices ReadServiceChoices(const QString& path) {
    const QSettings file(path, QSettings::IniFormat);
    ServiceChoices choices;
    if (file.value(ProtocolKey).toString() == RestProtocol)
        choices.protocol = OpenSubtitlesProtocol::Rest;
    choices.apiKey = file.value(ApiKeyKey).toString().trimmed();
    choices.username = file.value(UsernameKey).toString().trimmed();
    choices.askSubDB = file.value(AskSubDBKey, true).toBool();
    return choices;
}

void WriteServiceChoices(const QString& path, const ServiceChoices& choices) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(ProtocolKey,
                  choices.protocol == OpenSubtitlesProtocol::Rest ? RestProtocol : XmlRpcProtocol);
    file.setValue(ApiKeyKey, choices.apiKey);
    file.setValue(UsernameKey, choices.username);
    file.setValue(AskSubDBKey, choices.askSubDB);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw std::runtime_error("Cannot write file \"" + path.toStdString() + "\"");
}

} // namespace lorvent
