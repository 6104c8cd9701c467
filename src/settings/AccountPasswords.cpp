/*
 * Looks up account passwords in memory first, then in the keyring, then by asking the user, and
 * keeps what it learns in three collections keyed by account name. PasswordOf fills the memory,
 * and Refused empties it again so that the next lookup does not return the same password. The
 * inKeyring flag ties them together: it tells Refused whether the keyring's copy must be passed
 * over from then on. Store and Forget lift that mark.
 */
#include "AccountPasswords.h"

#include "platform/ServiceSettings.h"

namespace lorvent {

AccountPasswords::AccountPasswords(Keyring& keyring, PasswordQuestion& question)
    : m_keyring(keyring), m_question(question) {}

std::optional<std::string> AccountPasswords::PasswordOf(const std::string& account) {
    const QString username = QString::fromStdString(account);
    if (const auto kept = m_session.find(username); kept != m_session.end())
        return kept->second.password.toStdString();
    std::optional<QString> password;
    if (!m_refusedInKeyring.contains(username)) {
        try {
            password = m_keyring.ReadPassword(username);
        } catch (const KeyringError&) {
            // No keyring here: the user is asked instead, once per session.
        }
    }
    if (password) {
        m_session[username] = {*password, true};
        return password->toStdString();
    }
    QString question =
        "The " + QString::fromUtf8(fixed::OpenSubtitlesLabel) + " password of " + username + ":";
    if (const auto refusal = m_refusals.find(username); refusal != m_refusals.end())
        question = refusal->second + "\n" + question;
    password = m_question.AskPassword(question);
    // A dismissed question stores nothing and leaves the refusal in place, so the next call asks
    // again and shows the same cause.
    if (!password)
        return std::nullopt;
    m_session[username] = {*password, false};
    m_refusals.erase(username);
    return password->toStdString();
}

void AccountPasswords::Refused(const std::string& account, const std::string& cause) {
    const QString username = QString::fromStdString(account);
    if (const auto kept = m_session.find(username); kept != m_session.end()) {
        // The flag must be read before the entry is erased, since kept is invalid afterwards.
        if (kept->second.inKeyring)
            m_refusedInKeyring.insert(username);
        m_session.erase(kept);
    }
    m_refusals[username] = QString::fromStdString(cause);
}

bool AccountPasswords::Store(const QString& username, const QString& password) {
    // Memory is set before the keyring is tried, so a failed write still leaves the password
    // usable; the flag turns true only once the write has returned.
    m_session[username] = {password, false};
    m_refusals.erase(username);
    m_refusedInKeyring.erase(username);
    try {
        m_keyring.WritePassword(username, password);
        m_session[username].inKeyring = true;
        return true;
    } catch (const KeyringError&) {
        // Kept in memory; the caller tells the user it will not outlive the session.
        return false;
    }
}

void AccountPasswords::Forget(const QString& username) {
    m_session.erase(username);
    m_refusedInKeyring.erase(username);
    try {
        m_keyring.DeletePassword(username);
    } catch (const KeyringError&) {
        // Where no keyring runs, nothing of it is kept there.
        if (KeyringRuns())
            throw;
    }
}

PasswordPlace AccountPasswords::Where(const QString& username) {
    if (const auto kept = m_session.find(username); kept != m_session.end())
        return kept->second.inKeyring ? PasswordPlace::Keyring : PasswordPlace::Session;
    try {
        if (!m_keyring.ReadPassword(username))
            return PasswordPlace::None;
    } catch (const KeyringError&) {
        return PasswordPlace::None;
    }
    // Reached only with no entry in memory: a password typed after a refusal has one and is
    // reported as Session.
    return m_refusedInKeyring.contains(username) ? PasswordPlace::RefusedInKeyring
                                                 : PasswordPlace::Keyring;
}

bool AccountPasswords::KeyringRuns() {
    try {
        // Any account will do: a keyring that runs answers for one it does not hold.
        (void)m_keyring.ReadPassword(QStringLiteral("(no account)"));
        return true;
    } catch (const KeyringError&) {
        return false;
    }
}

} // namespace lorvent
