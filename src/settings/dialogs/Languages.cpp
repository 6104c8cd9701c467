/*
 * Lays out a small fixed-size dialog with two language code edits and, on Save, checks, announces
 * and stores what they hold. The edits are the working copy: one constructor fills them from the
 * codes it is given, the other reads those codes from the file first. Save builds both codes from
 * the edits and refuses a wrong length or an equal pair, leaving the dialog open. Otherwise it
 * emits CodesSaved, writes the file and closes, even if the write failed.
 */
#include "Languages.h"

#include "platform/ServiceSettings.h"
#include "uisupport/HandlerGuard.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

#include <QAbstractButton>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QValidator>
#include <exception>

namespace lorvent {
namespace {

// Turns typed letters into capitals.
class UpperCase : public QValidator {
public:
    using QValidator::QValidator;
    // Acceptable whatever the input: this only rewrites the text, and the length is left to the
    // key handler and to Save.
    State validate(QString& input, int&) const override {
        input = QLocale().toUpper(input);
        return Acceptable;
    }
};

// An edit for a language code in which at most three characters can be typed. A longer code
// set by the program (read from the file) stays as it is, so Save can refuse it rather than
// the edit cutting it to a code the user never chose.
class CodeEdit : public QLineEdit {
public:
    CodeEdit(QWidget* parent, const char* objectName, int top) : QLineEdit(parent) {
        setObjectName(objectName);
        setGeometry(77, top, 52, 21);
        setValidator(new UpperCase(this));
    }

protected:
    // A printable key is dropped when the text that would remain beside it already fills the code.
    // The selection is subtracted because typing replaces it: with ENG and nothing selected, 3 - 0
    // reaches the limit; with all of it selected, 3 - 3 = 0 lets the key through. Backspace and
    // the arrows carry no printable text, so they pass.
    void keyPressEvent(QKeyEvent* event) override {
        const bool typesText = !event->text().isEmpty() && event->text().front().isPrint();
        if (typesText && text().size() - selectedText().size() >= LanguageCode::Length)
            return;
        QLineEdit::keyPressEvent(event);
    }
};

QAbstractButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                            const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(place);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in an edit would
    // then press one.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The file is read through a temporary, since m_file does not exist yet while the arguments for
// the other constructor are worked out.
TFLanguages::TFLanguages(const LanguagesIniPaths& ini, Prompts& prompts, QWidget* parent)
    : TFLanguages(LanguagesFile(ini).Read(), ini, prompts, parent) {}

TFLanguages::TFLanguages(const LanguagePair& codes, const LanguagesIniPaths& ini, Prompts& prompts,
                         QWidget* parent)
    : QDialog(parent), m_file(ini), m_prompts(prompts) {
    setObjectName("FLanguages");
    setWindowTitle(tr("Lorvent - language"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(182, 98);

    auto* panel = new QFrame(this);
    panel->setObjectName("AdvSmoothPanel1");
    panel->setGeometry(0, 0, 182, 98);
    panel->setStyleSheet("#AdvSmoothPanel1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                         " stop:0 #EFF6FD, stop:1 #C7DAF0); }");

    auto* primaryLabel = new QLabel(tr("Primary:"), panel);
    primaryLabel->setObjectName("Label1");
    primaryLabel->setGeometry(16, 19, 60, 13);
    auto* secondaryLabel = new QLabel(tr("Secondary:"), panel);
    secondaryLabel->setObjectName("Label2");
    secondaryLabel->setGeometry(16, 46, 60, 13);
    m_primary = new CodeEdit(panel, "EPrimaryLanguage", 16);
    m_secondary = new CodeEdit(panel, "ESecondaryLanguage", 43);

    // The handler is captured by value: it is a parameter of this lambda and is gone by the time
    // of a click.
    const auto guarded = [this](QAbstractButton* button, void (TFLanguages::*handler)()) {
        ConnectGuarded(button, &QAbstractButton::clicked, this, m_prompts,
                       [this, handler] { (this->*handler)(); });
    };
    guarded(MakeButton(panel, "AdvGlowButton1", "?", {135, 16, 33, 21}),
            &TFLanguages::AdvGlowButton1Click);
    guarded(MakeButton(panel, "AdvGlowButton2", "?", {135, 43, 33, 21}),
            &TFLanguages::AdvGlowButton1Click);
    guarded(MakeButton(panel, "AdvGlowButton4", tr("Save"), {16, 70, 152, 21}),
            &TFLanguages::AdvGlowButton3Click);

    m_primary->setText(codes.primary.Text());
    m_secondary->setText(codes.secondary.Text());
}

LanguageCode TFLanguages::PrimaryCode() const {
    return LanguageCode(m_primary->text());
}

LanguageCode TFLanguages::SecondaryCode() const {
    return LanguageCode(m_secondary->text());
}

void TFLanguages::AdvGlowButton1Click() {
    m_prompts.OpenWithAssociatedProgram(QUrl(SettingText(fixed::LanguageReferencePage)));
}

void TFLanguages::AdvGlowButton3Click() {
    // Both codes are taken once, so the pair that is checked is also the pair announced and
    // written.
    const LanguageCode primary = PrimaryCode();
    const LanguageCode secondary = SecondaryCode();
    if (!primary.HasValidLength() || !secondary.HasValidLength()) {
        m_prompts.Message(tr("Language codes"), tr("Language codes must be 3 characters long!"),
                          MessageIcon::Error);
        return;
    }
    if (primary == secondary) {
        m_prompts.Message(tr("Language selection"),
                          tr("Primary and secondary language should be different!"),
                          MessageIcon::Warning);
        return;
    }
    // Emitted before the write, so that listeners get the new codes even when the file cannot be
    // written.
    emit CodesSaved(primary, secondary);
    try {
        m_file.Write({primary, secondary});
    } catch (const std::exception& error) {
        // The codes stay in force until the program ends, but the next start would silently
        // go back to the old ones: say so.
        m_prompts.PlainMessage(tr("The language settings could not be saved.\n%1")
                                   .arg(QString::fromUtf8(error.what())),
                               MessageIcon::Warning);
    }
    close();
}

} // namespace lorvent
