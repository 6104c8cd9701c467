#pragma once

#include <QString>
#include <optional>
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

// The name of the function, exported by the keyring module, that makes the system's keyring:
// `Keyring* ()`, the caller owning what it returns.
inline constexpr const char* SystemKeyringMaker = "LorventMakeSystemKeyring";
// The file of the keyring module, looked for where the loader looks for the program's libraries.
inline constexpr const char* KeyringModuleFile = "lorvent-keyring.so";

} // namespace lorvent
