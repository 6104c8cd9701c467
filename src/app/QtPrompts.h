#pragma once

#include "uisupport/Prompts.h"

#include <QPointer>
#include <QWidget>

namespace lorvent {

// The prompts of the running program: Qt message boxes and file dialogs, and the desktop's
// associated programs.
class QtPrompts : public Prompts {
public:
    // Dialogs are centred over `parent` while it exists.
    void SetParent(QWidget* parent) { m_parent = parent; }

    void Message(const QString& title, const QString& text, MessageIcon icon) override;
    bool Question(const QString& title, const QString& text, MessageIcon icon) override;
    QStringList OpenFileNames() override;
    QString ExistingFolder(const QString& title, const QString& startFolder) override;
    std::optional<QString> Password(const QString& text) override;
    void OpenWithAssociatedProgram(const QUrl& target) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace lorvent
