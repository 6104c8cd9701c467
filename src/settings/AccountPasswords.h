#pragma once

#include "PasswordQuestion.h"
#include "sources/PasswordProvider.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace lorvent {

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
    // Removes the password of `account`, if one is stored. Raises KeyringError.
    virtual void DeletePassword(const QString& account) = 0;
};

// The desktop's Secret Service (or the platform's keychain) through QtKeychain.
class SystemKeyring : public Keyring {
public:
    std::optional<QString> ReadPassword(const QString& account) override;
    void WritePassword(const QString& account, const QString& password) override;
    void DeletePassword(const QString& account) override;
};

// Where the password of an account is kept, as the Services dialog tells it.
enum class PasswordPlace {
    None,             // nowhere: it is asked for at the next login
    Keyring,          // in the system keyring
    Session,          // in memory, until the program ends
    RefusedInKeyring, // in the keyring, but the service refused it: it is asked for instead
};

// The OpenSubtitles passwords of this session of the program. A password comes from
// memory, else from the keyring, else from the user, who is asked once: where no keyring
// runs, what the user gives lives in memory until the program ends. A password the service
// refused is forgotten, and the next question shows why; one from the keyring is not read
// from there again until the user gives a new one.
class AccountPasswords : public PasswordProvider {
public:
    AccountPasswords(Keyring& keyring, PasswordQuestion& question);

    std::optional<std::string> PasswordOf(const std::string& username) override;
    void Refused(const std::string& username, const std::string& cause) override;
    // Keeps a password the user entered: in the keyring when one can be reached (returns
    // true), else in memory for this session only (returns false).
    bool Store(const QString& username, const QString& password);
    // Forgets the password of `username` everywhere it is kept. Raises KeyringError when the
    // keyring holds it and refuses to remove it.
    void Forget(const QString& username);
    PasswordPlace Where(const QString& username);
    // Whether a keyring can be reached: otherwise passwords live for the session only.
    bool KeyringRuns();

private:
    struct Kept {
        QString password;
        bool inKeyring = false;
    };

    Keyring& m_keyring;
    PasswordQuestion& m_question;
    std::map<QString, Kept> m_session;
    // Why the service refused the last password of an account, until a new one is given.
    std::map<QString, QString> m_refusals;
    // Accounts whose password in the keyring the service refused.
    std::set<QString> m_refusedInKeyring;
};

} // namespace lorvent
