#pragma once

#include "settings/LanguageCode.h"
#include "settings/LanguagesFile.h"

#include <QDialog>
#include <QString>

class QLineEdit;

namespace lorvent {

class Prompts;

// The language dialog. Its two edits hold the current primary and secondary language codes
// for as long as the program runs; languages.ini keeps the saved choice between runs.
class TFLanguages : public QDialog {
    Q_OBJECT
public:
    // Reads the codes from `ini.read` (defaults `ini.defaults`); Save writes them to
    // `ini.write`.
    TFLanguages(const LanguagesIniPaths& ini, Prompts& prompts, QWidget* parent = nullptr);
    // Starts with `codes`, already read from the file.
    TFLanguages(const LanguagePair& codes, const LanguagesIniPaths& ini, Prompts& prompts,
                QWidget* parent = nullptr);

    QLineEdit& EPrimaryLanguage() const { return *m_primary; }
    QLineEdit& ESecondaryLanguage() const { return *m_secondary; }
    // The codes in the edits now, saved or not.
    LanguageCode PrimaryCode() const;
    LanguageCode SecondaryCode() const;

signals:
    // Save accepted the codes: they are in force, and written to languages.ini unless that
    // failed (which the dialog reports itself).
    void CodesSaved(const LanguageCode& primary, const LanguageCode& secondary);

private:
    void AdvGlowButton1Click();
    void AdvGlowButton3Click();

    LanguagesFile m_file;
    Prompts& m_prompts;
    QLineEdit* m_primary = nullptr;
    QLineEdit* m_secondary = nullptr;
};

} // namespace lorvent
