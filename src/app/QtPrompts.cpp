/*
 * Carries out the program's prompts with modal Qt dialogs over m_parent, and passes links to the
 * desktop. Each dialog call returns only once the user has answered, but events go on being
 * handled meanwhile, so posted calls can run while a box is open.
 */
#include "QtPrompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace lorvent {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    // Reached for MessageIcon::None and for a value outside the enumeration.
    return QMessageBox::NoIcon;
}

} // namespace

void QtPrompts::Message(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtPrompts::Question(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    // An answer other than Yes counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

// The list is empty when the user cancels.
QStringList QtPrompts::OpenFileNames() {
    // "*" rather than "*.*": on this platform many files have no dot in their name.
    return QFileDialog::getOpenFileNames(
        m_parent, QString(), QString(),
        QCoreApplication::translate("lorvent::QtPrompts", "All files (*)"));
}

// The result is empty when the user cancels.
QString QtPrompts::ExistingFolder(const QString& title, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(m_parent, title, startFolder);
}

std::optional<QString> QtPrompts::Password(const QString& text) {
    bool given = false;
    const QString password = QInputDialog::getText(m_parent, ProgramTitle(), text,
                                                   QLineEdit::Password, QString(), &given);
    // Confirming an empty field is treated like cancelling, so a returned password has at least
    // one character.
    return given && !password.isEmpty() ? std::optional(password) : std::nullopt;
}

void QtPrompts::OpenWithAssociatedProgram(const QUrl& target) {
    QDesktopServices::openUrl(target);
}

} // namespace lorvent
