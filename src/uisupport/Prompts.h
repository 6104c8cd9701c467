#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace lorvent {

enum class MessageIcon { None, Information, Warning, Error };

// Every modal message box, question, file or folder dialog and every "open with the
// associated program" of the windows goes through this interface: the program gives them
// the Qt dialogs, tests give a scripted fake, so no test ever waits on a modal dialog.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A message box with one OK button.
    virtual void Message(const QString& title, const QString& text, MessageIcon icon) = 0;
    // A question with the buttons Yes and No; true when the answer is Yes.
    virtual bool Question(const QString& title, const QString& text, MessageIcon icon) = 0;
    // The files chosen in an open-file dialog that allows several; empty when cancelled.
    virtual QStringList OpenFileNames() = 0;
    // An existing folder chosen in a folder dialog that opens at `startFolder`; empty when
    // cancelled.
    virtual QString ExistingFolder(const QString& title, const QString& startFolder) = 0;
    // A password typed into a question titled ProgramTitle(); empty when the user
    // gives none.
    virtual std::optional<QString> Password(const QString& text) = 0;
    // Opens a file or a web page with the program the desktop associates with it; whether
    // that worked is not reported.
    virtual void OpenWithAssociatedProgram(const QUrl& target) = 0;

    // A message box titled with the program's name (ProgramTitle).
    void PlainMessage(const QString& text, MessageIcon icon);
    // A question titled with the program's name; true when the answer is Yes.
    bool PlainQuestion(const QString& text, MessageIcon icon);
    // The standard error box: the program's name as its title, the error icon and
    // `message` with a full stop (WithFullStop).
    void StandardError(const QString& message);
};

// The title of every message box and question: the program's name as the user reads it,
// "Lorvent".
QString ProgramTitle();

// `message` with "." appended, unless it is empty or its last character is "." or one that
// comes before "." in code order (such as "!" or a blank).
QString WithFullStop(const QString& message);

} // namespace lorvent
