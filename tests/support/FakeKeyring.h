#pragma once

#include "settings/AccountPasswords.h"

#include <map>

namespace lorvent::test {

// A keyring in memory; `available` false makes it behave as where no keyring service runs.
class FakeKeyring : public Keyring {
public:
    std::optional<QString> ReadPassword(const QString& account) override {
        Reach();
        const auto found = passwords.find(account);
        return found == passwords.end() ? std::nullopt : std::optional(found->second);
    }
    void WritePassword(const QString& account, const QString& password) override {
        Reach();
        passwords[account] = password;
    }
    void DeletePassword(const QString& account) override {
        Reach();
        passwords.erase(account);
    }

    bool available = true;
    std::map<QString, QString> passwords;

private:
    void Reach() const {
        if (!available)
            throw KeyringError("No keyring service runs");
    }
};

} // namespace lorvent::test
