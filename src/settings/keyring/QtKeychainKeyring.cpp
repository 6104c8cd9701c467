#include "settings/Keyring.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace lorvent {
namespace {

constexpr const char* KeyringService = "Lorvent OpenSubtitles";

// QtKeychain works through signals; the program has one thread and waits for the answer,
// letting no input through meanwhile.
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
