#pragma once

#include "LanguagesIniLocation.h"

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
    // Reads the codes from `ini.read` (defaults "HRV" and "ENG") and writes their summary
    // on `languageButton`; Save writes them to `ini.write`.
    TFLanguages(const LanguagesIniPaths& ini, Prompts& prompts, QAbstractButton& languageButton,
                QWidget* parent = nullptr);

    QLineEdit& EPrimaryLanguage() const { return *m_primary; }
    QLineEdit& ESecondaryLanguage() const { return *m_secondary; }

private:
    void ReadIni();
    void WriteIni() const;
    void WriteSummary();
    void AdvGlowButton1Click();
    void AdvGlowButton3Click();

    LanguagesIniPaths m_ini;
    Prompts& m_prompts;
    QAbstractButton& m_languageButton;
    QLineEdit* m_primary = nullptr;
    QLineEdit* m_secondary = nullptr;
};

} // namespace lorvent
