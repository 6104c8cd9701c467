#pragma once

#include "Prompts.h"
#include "settings/PasswordQuestion.h"

namespace lorvent {

// The settings' password question, asked in the windows' password question.
class PromptedPassword : public PasswordQuestion {
public:
    explicit PromptedPassword(Prompts& prompts) : m_prompts(prompts) {}

    std::optional<QString> AskPassword(const QString& text) override {
        return m_prompts.Password(text);
    }

private:
    Prompts& m_prompts;
};

} // namespace lorvent
