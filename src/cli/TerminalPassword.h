#pragma once

#include "settings/PasswordQuestion.h"

#include <string>

namespace lorvent::cli {

// Where the command line gets a password the keyring does not hold: the environment variable
// `variable`, else the terminal, asked without echo, when standard input is one. Never asks
// anything when standard input is not a terminal.
class TerminalPassword : public PasswordQuestion {
public:
    explicit TerminalPassword(std::string variable) : m_variable(std::move(variable)) {}

    std::optional<QString> AskPassword(const QString& text) override;
    const std::string& Variable() const { return m_variable; }

private:
    std::string m_variable;
};

// The environment variable that gives the password of the source named `sourceName`:
// LORVENT_OPENSUBTITLES_PASSWORD for "opensubtitles".
std::string PasswordVariable(const std::string& sourceName);

} // namespace lorvent::cli
