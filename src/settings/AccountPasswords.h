#pragma once

#include "sources/PasswordProvider.h"

#include <QString>
#include <map>
#include <optional>
#include <stdexcept>

namespace lorvent {

class Prompts;

// No keyring could be reached, or it refused the request; the message says why.
class KeyringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where passwords are kept between runs of the program: the system's keyring, never a
// file. Tests give one of their own.
class Keyring {
public:
    virtual ~Keyring() = default;
    // The password stored for `account`; empty when none is. Raises KeyringError.
    virtual std::optional<QString> ReadPassword(const QString& account) = 0;
    // Raises KeyringError.
    virtual void WritePassword(const QString& account, const QString& password) = 0;
};

// The desktop's Secret Service (or the platform's keychain) through QtKeychain.
class SystemKeyring : public Keyring {
public:
    std::optional<QString> ReadPassword(const QString& account) override;
    void WritePassword(const QString& account, const QString& password) override;
};

// The OpenSubtitles passwords of this session of the program. A password comes from
// memory, else from the keyring, else from the user, who is asked once: where no keyring
// runs, what the user gives lives in memory until the program ends.
class AccountPasswords : public PasswordProvider {
public:
    AccountPasswords(Keyring& keyring, Prompts& prompts);

    std::optional<std::string> PasswordOf(const std::string& username) override;
    // Keeps a password the user entered: in the keyring when one can be reached (returns
    // true), else in memory for this session only (returns false).
    bool Store(const QString& username, const QString& password);

private:
    Keyring& m_keyring;
    Prompts& m_prompts;
    std::map<QString, QString> m_session;
};

} // namespace lorvent
