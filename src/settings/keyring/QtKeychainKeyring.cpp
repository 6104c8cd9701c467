#include "settings/Keyring.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace lorvent {
namespace {

constexpr const char* KeyringService = "Lorvent OpenSubtitles";

// QtKeychain has no blocking call: a job talks to the keyring over D-Bus and tells its end
// through a signal, which only an event loop of the calling thread delivers. The caller waits
// for the answer here, letting no input through meanwhile. The window asks the keyring on its
// own thread (a run on its thread asks the window), so no run waits in this loop; the command
// line, which has no event loop of its own, waits in it for the job alone.
void RunToTheEnd(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

class QtKeychainKeyring : public Keyring {
public:
    std::optional<QString> ReadPassword(const QString& account) override;
    void WritePassword(const QString& account, const QString& password) override;
    void DeletePassword(const QString& account) override;
};

std::optional<QString> QtKeychainKeyring::ReadPassword(const QString& account) {
    QKeychain::ReadPasswordJob job(KeyringService);
    job.setKey(account);
    RunToTheEnd(job);
    if (job.error() == QKeychain::EntryNotFound)
        return std::nullopt;
    if (job.error() != QKeychain::NoError)
        throw KeyringError(job.errorString().toStdString());
    return job.textData();
}

void QtKeychainKeyring::WritePassword(const QString& account, const QString& password) {
    QKeychain::WritePasswordJob job(KeyringService);
    job.setKey(account);
    job.setTextData(password);
    RunToTheEnd(job);
    if (job.error() != QKeychain::NoError)
        throw KeyringError(job.errorString().toStdString());
}

void QtKeychainKeyring::DeletePassword(const QString& account) {
    QKeychain::DeletePasswordJob job(KeyringService);
    job.setKey(account);
    RunToTheEnd(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throw KeyringError(job.errorString().toStdString());
}

} // namespace
} // namespace lorvent

// What the settings look up when the module is loaded (Keyring.h names it).
extern "C" __attribute__((visibility("default"))) lorvent::Keyring* LorventMakeSystemKeyring() {
    return new lorvent::QtKeychainKeyring;
}
