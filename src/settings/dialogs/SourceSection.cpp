/*
 * Turns the description of a source into a form with one editor for each field, and reads the form
 * back as values. The editors are found by field key in m_editors, which filling, reading and
 * enabling all go through. A changed flag or choice runs ShowWhatCounts, which enables the fields
 * that count and emits CountsChanged; StateChanged tells the owner to ask for State again. A
 * password stays out of the values: it is read with TypedPassword, and what is already kept is
 * looked up in m_passwords by account.
 */
#include "SourceSection.h"

#include "SourceState.h"
#include "platform/ServiceSettings.h"
#include "settings/AccountPasswords.h"
#include "uisupport/HandlerGuard.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lorvent {
namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A text of the source's description, in the user's language (marked with LORVENT_TEXT).
QString Described(const std::string& text) {
    return text.empty() ? QString()
                        : QCoreApplication::translate("SourceDescription", text.c_str());
}

// The texts are looked up in the translation context of SourceSection, as a free function has none
// of its own. None leaves the switch for the return at the end, which also covers a value without
// a case.
QString PasswordPlaceText(PasswordPlace place, const QString& label) {
    switch (place) {
    case PasswordPlace::Keyring:
        return SourceSection::tr("A password is stored in the system keyring.");
    case PasswordPlace::Session:
        return SourceSection::tr("A password is kept for this session only, until Lorvent ends.");
    case PasswordPlace::RefusedInKeyring:
        //: %1 is the name of the service.
        return SourceSection::tr("The password in the system keyring was refused by %1; it is "
                                 "asked for at the next login.")
            .arg(label);
    case PasswordPlace::None:
        break;
    }
    return SourceSection::tr("No password is stored.");
}

} // namespace

SourceSection::SourceSection(const SourceDescription& source, Prompts& prompts,
                             AccountPasswords& passwords, QWidget* parent)
    : QGroupBox(Text(source.label), parent), m_source(source), m_prompts(prompts),
      m_passwords(passwords) {
    setObjectName("S" + Text(source.section));
    auto* form = new QFormLayout(this);
    if (!source.purpose.empty()) {
        auto* purpose = new QLabel(Described(source.purpose), this);
        purpose->setWordWrap(true);
        form->addRow(purpose);
    }
    // The editors must all exist before ShowWhatCounts runs at the end of the constructor: it
    // looks up each field with at(), which throws for a missing key.
    for (const SourceField& field : source.fields)
        AddField(field, *form);
    if (!source.keyPage.empty()) {
        QString text = Described(source.keyPageText);
        // The text carries a bare <a>, so the address comes from the description alone and a
        // translation need not repeat it.
        text.replace("<a>", "<a href=\"" + Text(source.keyPage) + "\">");
        auto* keyPage = new QLabel(text, this);
        keyPage->setObjectName(ObjectName("L", "KeyPage"));
        keyPage->setTextFormat(Qt::RichText);
        keyPage->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
        ConnectGuarded(
            keyPage, &QLabel::linkActivated, this, m_prompts,
            [this](const QString& link) { m_prompts.OpenWithAssociatedProgram(QUrl(link)); });
        form->addRow(QString(), keyPage);
    }
    // Without a check function there is no button and m_check stays null, which ShowWhatCounts
    // tests for.
    if (source.check) {
        m_check = new QPushButton(tr("Check %1").arg(Text(source.label)), this);
        m_check->setObjectName("GCheck" + Text(source.section));
        m_check->setAutoDefault(false);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(m_check);
        form->addRow(row);
        connect(m_check, &QAbstractButton::clicked, this, &SourceSection::CheckClicked);
    }
    ShowWhatCounts();
}

// Joins the three parts without a separator: kind "E", section "Abc" and key "user" give
// "EAbcuser".
QString SourceSection::ObjectName(const char* kind, const std::string& key) const {
    return kind + Text(m_source.section) + Text(key);
}

void SourceSection::AddField(const SourceField& field, QFormLayout& form) {
    const QString label = Described(field.label);
    switch (field.kind) {
    case SourceField::Kind::Flag: {
        auto* box = new QCheckBox(label, this);
        box->setObjectName(ObjectName("C", field.key));
        m_editors[field.key] = box;
        form.addRow(QString(), box);
        // toggled also fires for setChecked from code, so Show and the dialog's list entry take
        // the same path as a click. It does not fire when the value stays the same, which ends the
        // exchange between the entry and the switch.
        connect(box, &QCheckBox::toggled, this, [this] { ShowWhatCounts(); });
        connect(box, &QCheckBox::toggled, this, &SourceSection::StateChanged);
        return;
    }
    case SourceField::Kind::Choice: {
        auto* list = new QComboBox(this);
        list->setObjectName(ObjectName("C", field.key));
        // An item shows the translated name but carries the word as its data. Show and Entered use
        // only the word, so saved values do not depend on the user's language.
        for (const auto& [word, name] : field.choices)
            list->addItem(Described(name), Text(word));
        m_editors[field.key] = list;
        form.addRow(label, list);
        // Connected after the list is filled: the first addItem already changes the current index,
        // and ShowWhatCounts would then look up editors of later fields that do not exist yet.
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ShowWhatCounts(); });
        connect(list, &QComboBox::currentIndexChanged, this, &SourceSection::StateChanged);
        return;
    }
    case SourceField::Kind::Text:
    case SourceField::Kind::Key:
    case SourceField::Kind::Password:
        break;
    }
    auto* edit = new QLineEdit(this);
    edit->setObjectName(ObjectName("E", field.key));
    edit->setMinimumWidth(260);
    edit->setPlaceholderText(Described(field.placeholder));
    m_editors[field.key] = edit;
    form.addRow(label, edit);
    connect(edit, &QLineEdit::textChanged, this, &SourceSection::StateChanged);
    if (field.kind != SourceField::Kind::Password) {
        // The edit may hold the account, so the kept password is looked up again when editing ends
        // rather than at each letter.
        connect(edit, &QLineEdit::editingFinished, this, [this] { ShowPasswordKept(); });
        return;
    }
    edit->setEchoMode(QLineEdit::Password);
    // Points into the fields of the description, which must therefore outlive this section.
    m_passwordField = &field;
    m_passwordKept = new QLabel(this);
    m_passwordKept->setObjectName(ObjectName("L", "PasswordKept"));
    m_passwordKept->setWordWrap(true);
    m_forgetPassword = new QPushButton(tr("&Forget password"), this);
    m_forgetPassword->setObjectName(ObjectName("GForget", field.key));
    m_forgetPassword->setAutoDefault(false);
    auto* kept = new QHBoxLayout;
    kept->addWidget(m_passwordKept, 1);
    kept->addWidget(m_forgetPassword);
    form.addRow(QString(), kept);
    // The typed text goes too, or the next Save would store it again for the account.
    ConnectGuarded(m_forgetPassword, &QAbstractButton::clicked, this, m_prompts, [this, edit] {
        edit->clear();
        m_passwords.Forget(Account());
        ShowPasswordKept();
    });
}

// Fills the editors and drops a typed password. A flag is on only for the exact word "true". A
// word that no choice carries makes findData return -1, which is raised to 0, the first choice.
void SourceSection::Show(const SourceValues& values) {
    for (const SourceField& field : m_source.fields) {
        QWidget* editor = m_editors.at(field.key);
        const QString value = Text(m_source.Value(values, field.key));
        if (auto* box = qobject_cast<QCheckBox*>(editor))
            box->setChecked(value == "true");
        else if (auto* list = qobject_cast<QComboBox*>(editor))
            list->setCurrentIndex(std::max(0, list->findData(value)));
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            edit->setText(field.kind == SourceField::Kind::Password ? QString() : value);
    }
    if (m_passwordField) {
        // Promises no keyring where none runs.
        static_cast<QLineEdit*>(m_editors.at(m_passwordField->key))
            ->setPlaceholderText(m_passwords.KeyringRuns()
                                     ? tr("kept in the system keyring")
                                     : tr("kept until Lorvent ends: no keyring runs"));
    }
    // Comes last because it looks up the account that was just filled in.
    ShowPasswordKept();
}

// Reads disabled editors as well, so a value that does not count now is still kept. The password
// is left out, which keeps it from the settings file that these values are saved to.
SourceValues SourceSection::Entered() const {
    SourceValues values;
    for (const SourceField& field : m_source.fields) {
        const QWidget* editor = m_editors.at(field.key);
        if (const auto* box = qobject_cast<const QCheckBox*>(editor))
            values[field.key] = box->isChecked() ? "true" : "false";
        else if (const auto* list = qobject_cast<const QComboBox*>(editor))
            values[field.key] = list->currentData().toString().toStdString();
        else if (field.kind != SourceField::Kind::Password)
            values[field.key] =
                qobject_cast<const QLineEdit*>(editor)->text().trimmed().toStdString();
    }
    return values;
}

// Taken exactly as typed, spaces included, while the account is trimmed.
QString SourceSection::TypedPassword() const {
    return m_passwordField ? qobject_cast<QLineEdit*>(m_editors.at(m_passwordField->key))->text()
                           : QString();
}

QString SourceSection::Account() const {
    if (!m_passwordField)
        return {};
    // accountField must name a line edit of the same source: neither the lookup nor the cast is
    // checked.
    return qobject_cast<QLineEdit*>(m_editors.at(m_passwordField->accountField))->text().trimmed();
}

// A disabled key field is one that ShowWhatCounts found not to count under the current choices, so
// a pasted key would first need another choice.
bool SourceSection::WaitsForPastedKey() const {
    for (const SourceField& field : m_source.fields) {
        if (field.kind == SourceField::Kind::Key && !m_editors.at(field.key)->isEnabled())
            return true;
    }
    return false;
}

// Returns false when no field took the key, and the dialog then goes back to the page it showed
// before.
bool SourceSection::TakePastedKey(const QString& key) {
    for (const SourceField& field : m_source.fields) {
        QWidget* editor = m_editors.at(field.key);
        if (field.kind != SourceField::Kind::Key || editor->isEnabled() || !field.onlyWhen)
            continue;
        auto* condition = qobject_cast<QComboBox*>(m_editors.at(field.onlyWhen->first));
        if (!condition)
            continue;
        // Changing the choice runs ShowWhatCounts at once, which enables the key field. It has to
        // come before setFocus, since a disabled widget cannot take the focus.
        condition->setCurrentIndex(condition->findData(Text(field.onlyWhen->second)));
        auto* edit = qobject_cast<QLineEdit*>(editor);
        edit->setText(key);
        edit->setFocus();
        return true;
    }
    return false;
}

void SourceSection::ShowWhatCounts() {
    const SourceValues values = Entered();
    for (const SourceField& field : m_source.fields)
        m_editors.at(field.key)->setEnabled(m_source.Counts(field, values));
    if (m_check) {
        // The check asks with the fields that hold its key; they count or not together.
        const SourceField* key = nullptr;
        for (const SourceField& field : m_source.fields) {
            if (field.kind == SourceField::Kind::Key)
                key = &field;
        }
        // A source without a key field can be checked whatever its other fields hold.
        m_check->setEnabled(!key || m_source.Counts(*key, values));
    }
    // Needs both a password field that counts and a password that is kept. Until ShowPasswordKept
    // has set the "kept" property it reads as false, so the button starts disabled.
    if (m_forgetPassword)
        m_forgetPassword->setEnabled(m_editors.at(m_passwordField->key)->isEnabled() &&
                                     m_forgetPassword->property("kept").toBool());
    // Sent on each call, changed or not. A slot that called ShowWhatCounts again would never end.
    emit CountsChanged();
}

void SourceSection::FocusFirstField() {
    if (!m_source.fields.empty())
        m_editors.at(m_source.fields.front().key)->setFocus();
}

void SourceSection::ShowPasswordKept() {
    if (!m_passwordField)
        return;
    const QString account = Account();
    // An empty account is not looked up and counts as having no password.
    const PasswordPlace place =
        account.isEmpty() ? PasswordPlace::None : m_passwords.Where(account);
    m_passwordKept->setText(PasswordPlaceText(place, Text(m_source.label)));
    // Set before ShowWhatCounts, which reads the property to enable the button.
    m_forgetPassword->setProperty("kept", place != PasswordPlace::None);
    ShowWhatCounts();
}

void SourceSection::ShowCheckEnded(bool refused) {
    // The day and the values are set or cleared together, so that State can tie a refusal to what
    // the fields held. StateChanged follows, as the text of the entry may now differ.
    m_refusedOn = refused ? std::optional(QDate::currentDate()) : std::nullopt;
    m_refusedValues = refused ? Entered() : SourceValues();
    emit StateChanged();
}

QString SourceSection::State() const {
    // After a refusal with choice A, switching to B hides the refusal and going back to A shows it
    // again, with its first date.
    const SourceValues values = Entered();
    // A refusal is of the values checked: others have yet to be checked.
    return SourceStateText(m_source, values,
                           values == m_refusedValues ? m_refusedOn : std::nullopt);
}

// Null when the source has no ask field among its editors or when that field is not a check box;
// callers must test for it.
QCheckBox* SourceSection::Switch() const {
    const auto found = m_editors.find(m_source.askField);
    return found == m_editors.end() ? nullptr : qobject_cast<QCheckBox*>(found->second);
}

} // namespace lorvent
