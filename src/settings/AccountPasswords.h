#pragma once

#include "Keyring.h"
#include "PasswordQuestion.h"
#include "platform/ModuleLoader.h"
#include "sources/PasswordProvider.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace lorvent {

template <typename Interface> class LoadedModule;

// The desktop's Secret Service (or the platform's keychain) through QtKeychain, which lives
// in a module of its own (keyring/) loaded when a password is first looked up: QtKeychain
// brings Qt D-Bus and eight more libraries that a run without an account never needs. A
// module that cannot be loaded is a keyring that cannot be reached.
class SystemKeyring : public Keyring {
public:
    // Loads the module with `modules`.
    explicit SystemKeyring(ModuleLoader modules = {});
    ~SystemKeyring() override;
    SystemKeyring(const SystemKeyring&) = delete;
    SystemKeyring& operator=(const SystemKeyring&) = delete;

    std::optional<QString> ReadPassword(const QString& account) override;
    void WritePassword(const QString& account, const QString& password) override;
    void DeletePassword(const QString& account) override;

private:
    Keyring& Loaded();

    std::unique_ptr<LoadedModule<Keyring>> m_module;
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
