/*
 * Plays the user at the prompts. A call first records what it was asked, then takes the front of
 * the matching queue, so a test's answers are used in the order it queued them. An empty queue
 * gives the refusing or cancelling reply. Messages and opened targets need no answer and are just
 * recorded.
 */
#include "ScriptedPrompts.h"

namespace lorvent::test {

void ScriptedPrompts::Message(const QString& title, const QString& text, MessageIcon icon) {
    shown.append({title, text, icon});
}

bool ScriptedPrompts::Question(const QString& title, const QString& text, MessageIcon icon) {
    shown.append({title, text, icon, true});
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList ScriptedPrompts::OpenFileNames() {
    ++fileDialogs;
    if (fileChoices.empty())
        return {};
    // The action leaves the queue before it runs, so one that throws is used up and the next
    // dialog gets the next choice.
    const auto choose = std::move(fileChoices.front());
    fileChoices.pop_front();
    return choose();
}

std::optional<QString> ScriptedPrompts::Password(const QString& text) {
    passwordQuestions.append(text);
    if (passwordAnswers.empty())
        return std::nullopt;
    const std::optional<QString> answer = passwordAnswers.front();
    passwordAnswers.pop_front();
    return answer;
}

QString ScriptedPrompts::ExistingFolder(const QString& title, const QString& startFolder) {
    folderDialogTitles.append(title);
    folderDialogStarts.append(startFolder);
    if (folderChoices.empty())
        return {};
    const QString folder = folderChoices.front();
    folderChoices.pop_front();
    return folder;
}

void ScriptedPrompts::OpenWithAssociatedProgram(const QUrl& target) {
    opened.append(target);
}

} // namespace lorvent::test
