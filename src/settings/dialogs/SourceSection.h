#pragma once

#include "sources/SourceDescription.h"

#include <QDate>
#include <QGroupBox>
#include <QString>
#include <map>
#include <optional>
#include <string>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lorvent {

class AccountPasswords;
class Prompts;

// One source's part of the Services dialog, made from its description: a row for each of its
// fields, the page where its key is made, and its Check. A field that counts only while
// another holds a certain word is enabled only then. Each widget is named after its kind, the
// source's section and the field's key: "EOpenSubtitlesApiKey", "CSubDBAsk",
// "GCheckSubDL".
class SourceSection : public QGroupBox {
    Q_OBJECT
public:
    SourceSection(const SourceDescription& source, Prompts& prompts, AccountPasswords& passwords,
                  QWidget* parent = nullptr);

    const SourceDescription& Source() const { return m_source; }
    // Shows `values` (what was saved); a typed password is cleared.
    void Show(const SourceValues& values);
    // The values of every field but the password, as the section shows them.
    SourceValues Entered() const;
    // The password typed into the section; empty for none.
    QString TypedPassword() const;
    // The account the password belongs to, as the section shows it; empty for none.
    QString Account() const;
    // When a key field is disabled because another field does not hold its word: chooses
    // that word and puts `key` into the key field. Returns whether it did.
    bool TakePastedKey(const QString& key);
    // Whether a key field waits for TakePastedKey.
    bool WaitsForPastedKey() const;
    // Puts the keyboard's focus on the first field.
    void FocusFirstField();
    // Says whether and where a password is kept for the account shown.
    void ShowPasswordKept();
    // A Check of what the section shows ended now, refused or not.
    void ShowCheckEnded(bool refused);
    // Its state in one line, such as "needs a key" (SourceStateText).
    QString State() const;
    // The check box that switches the source on and off; null for a source always asked.
    QCheckBox* Switch() const;

signals:
    void CheckClicked();
    // The fields that count changed with what the section shows.
    void CountsChanged();
    // What State() says may have changed.
    void StateChanged();

private:
    void AddField(const SourceField& field, QFormLayout& form);
    // Enables the fields that count with what the section shows.
    void ShowWhatCounts();
    QString ObjectName(const char* kind, const std::string& key) const;

    const SourceDescription& m_source;
    Prompts& m_prompts;
    AccountPasswords& m_passwords;
    std::map<std::string, QWidget*> m_editors; // by the field's key
    const SourceField* m_passwordField = nullptr;
    QLabel* m_passwordKept = nullptr;
    QPushButton* m_forgetPassword = nullptr;
    QPushButton* m_check = nullptr;
    // The values a Check refused in this session, and the day it did.
    SourceValues m_refusedValues;
    std::optional<QDate> m_refusedOn;
};

} // namespace lorvent
