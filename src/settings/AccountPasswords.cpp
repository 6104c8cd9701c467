#include "AccountPasswords.h"

#include "platform/ServiceSettings.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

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

} // namespace

std::optional<QString> SystemKeyring::ReadPassword(const QString& account) {
    QKeychain::ReadPasswordJob job(KeyringService);
    job.setKey(account);
    RunToTheEnd(job);
    if (job.error() == QKeychain::EntryNotFound)
        return std::nullopt;
    if (job.error() != QKeychain::NoError)
        throw KeyringError(job.errorString().toStdString());
    return job.textData();
}

void SystemKeyring::WritePassword(const QString& account, const QString& password) {
    QKeychain::WritePasswordJob job(KeyringService);
    job.setKey(account);
    job.setTextData(password);
    RunToTheEnd(job);
    if (job.error() != QKeychain::NoError)
        throw KeyringError(job.errorString().toStdString());
}

AccountPasswords::AccountPasswords(Keyring& keyring, Prompts& prompts)
    : m_keyring(keyring), m_prompts(prompts) {}

std::optional<std::string> AccountPasswords::PasswordOf(const std::string& account) {
    const QString username = QString::fromStdString(account);
    if (const auto kept = m_session.find(username); kept != m_session.end())
        return kept->second.toStdString();
    std::optional<QString> password;
    try {
        password = m_keyring.ReadPassword(username);
    } catch (const KeyringError&) {
        // No keyring here: the user is asked instead, once per session.
    }
    if (!password)
        password = m_prompts.Password("The " + SettingText(fixed::OpenSubtitlesLabel) +
                                      " password of " + username + ":");
    if (!password)
        return std::nullopt;
    m_session[username] = *password;
    return password->toStdString();
}

bool AccountPasswords::Store(const QString& username, const QString& password) {
    m_session[username] = password;
    try {
        m_keyring.WritePassword(username, password);
        return true;
    } catch (const KeyringError&) {
        // Kept in memory; the caller tells the user it will not outlive the session.
        return false;
    }
}

} // namespace lorvent
