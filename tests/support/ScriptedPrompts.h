#pragma once

#include "uisupport/Prompts.h"

#include <QList>
#include <QUrl>
#include <deque>
#include <functional>

namespace lorvent::test {

// What a window showed through the prompts.
struct ShownMessage {
    QString title;
    QString text;
    MessageIcon icon;
    bool question = false;
};

// Prompts that record everything and answer from a script: questions with the queued
// answers (No when none is left), file dialogs with the queued choices (cancelled when none
// is left), password questions with the queued passwords (none when none is left). A queued
// action runs instead of a dialog, so a test can make a dialog throw.
class ScriptedPrompts : public Prompts {
public:
    void Message(const QString& title, const QString& text, MessageIcon icon) override;
    bool Question(const QString& title, const QString& text, MessageIcon icon) override;
    QStringList OpenFileNames() override;
    QString ExistingFolder(const QString& title, const QString& startFolder) override;
    std::optional<QString> Password(const QString& text) override;
    void OpenWithAssociatedProgram(const QUrl& target) override;

    std::deque<bool> answers;
    std::deque<std::function<QStringList()>> fileChoices;
    std::deque<QString> folderChoices;
    std::deque<std::optional<QString>> passwordAnswers;

    QList<ShownMessage> shown;
    QList<QUrl> opened;
    int fileDialogs = 0;
    QList<QString> folderDialogTitles;
    QList<QString> folderDialogStarts;
    QList<QString> passwordQuestions;
};

} // namespace lorvent::test
