#pragma once

#include <QString>
#include <optional>

namespace lorvent {

// How the settings ask the user for a password the keyring does not hold: the window asks in
// a question of its own, the command line on the terminal.
class PasswordQuestion {
public:
    virtual ~PasswordQuestion() = default;
    // The password the user gives in answer to `text`; empty when they give none.
    virtual std::optional<QString> AskPassword(const QString& text) = 0;
};

} // namespace lorvent
