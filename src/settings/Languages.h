#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QLineEdit;

namespace lorvent {

class Prompts;

// The language dialog. Its two edits hold the current primary and secondary language codes
// for as long as the program runs; languages.ini keeps the saved choice between runs, and
// the main window's language button shows it.
class TFLanguages : public QDialog {
    Q_OBJECT
public:
    // Reads the codes from `iniPath` (defaults "HRV" and "ENG") and writes their summary
    // on `languageButton`.
    TFLanguages(const QString& iniPath, Prompts& prompts, QAbstractButton& languageButton,
                QWidget* parent = nullptr);

    // languages.ini beside the executable.
    static QString DefaultIniPath();

    QLineEdit& EPrimaryLanguage() const { return *m_primary; }
    QLineEdit& ESecondaryLanguage() const { return *m_secondary; }

private:
    void ReadIni();
    void WriteIni() const;
    void WriteSummary();
    void AdvGlowButton1Click();
    void AdvGlowButton3Click();

    QString m_iniPath;
    Prompts& m_prompts;
    QAbstractButton& m_languageButton;
    QLineEdit* m_primary = nullptr;
    QLineEdit* m_secondary = nullptr;
};

} // namespace lorvent
