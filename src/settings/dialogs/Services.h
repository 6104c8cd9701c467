#pragma once

#include "settings/ServiceChoices.h"
#include "sources/SourceDescription.h"

#include <QDialog>
#include <atomic>
#include <memory>
#include <vector>

class QCheckBox;
class QShortcut;
class QThread;

namespace lorvent {

class AccountPasswords;
class Prompts;
class SettingsPages;
class SourceSection;
class SubtitleFilesBox;

// The Services dialog, in pages chosen from a list. A page for each source of the catalogue,
// made from its description (its fields, the page where its key is made, its Check), listed with
// its switch and its state; a page of the run's choices (whether a language the hash finds
// nothing in is searched for by name, whether a run passes over movies that already have
// subtitles, whether it leaves unasked for a while the sources that found nothing); and a page
// of how subtitle files are named, written and chosen (SubtitleFilesBox). Save keeps the choices
// in the per-user settings file and a typed password in the keyring; a source's Check asks its
// service with what its section holds, on a thread of its own, and tells what it learnt when it
// ends.
class TFServices : public QDialog {
    Q_OBJECT
public:
    // Reads the saved choices from `iniPath`; the checks reach the services through
    // `environment`.
    TFServices(const QString& iniPath, Prompts& prompts, AccountPasswords& passwords,
               const SourceCatalogue& catalogue, SourceEnvironment environment = {},
               QWidget* parent = nullptr);
    // Starts with the choices `saved`, already read from `iniPath`.
    TFServices(ServiceChoices saved, const QString& iniPath, Prompts& prompts,
               AccountPasswords& passwords, const SourceCatalogue& catalogue,
               SourceEnvironment environment = {}, QWidget* parent = nullptr);
    // Waits for a check under way to end.
    ~TFServices() override;

    // The saved choices, which runs use.
    const ServiceChoices& Choices() const { return m_saved; }
    // Switches `sources` on (their ask field) and keeps the choices as Save keeps them.
    void SwitchOn(const std::vector<const SourceDescription*>& sources);
    // From a click on a Check button until what the check learnt is shown.
    bool IsChecking() const { return m_checkThread != nullptr; }

    QCheckBox& CSearchByName() const { return *m_searchByName; }
    QCheckBox& CSkipSubtitled() const { return *m_skipSubtitled; }
    QCheckBox& CWaitAfterNothingFound() const { return *m_waitAfterNothingFound; }
    SubtitleFilesBox& SubtitleFiles() const { return *m_subtitleFiles; }

signals:
    // A Check learnt the downloads an account has left, told as `text`.
    void DownloadsLeftLearnt(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ServiceChoices Entered() const;
    // The section's page, and its entry in the list: its label, state and switch.
    void AddSourcePage(SourceSection& section);
    void PasteKey();
    // Lets Ctrl+V choose a protocol only while a key field waits for one.
    void ShowPasteKey();
    void Check(SourceSection& section);
    // What a check learnt from the source labelled `label`.
    void Checked(const SourceCheck& check, const QString& label);
    void GSaveClick();
    // Writes the saved choices to the settings file; a failure is told, and the choices hold
    // until the program ends.
    void WriteSaved();

    QString m_iniPath;
    Prompts& m_prompts;
    AccountPasswords& m_passwords;
    const SourceCatalogue& m_catalogue;
    SourceEnvironment m_environment;
    ServiceChoices m_saved;
    // The check under way, if any.
    std::unique_ptr<QThread> m_checkThread;
    // The dialog goes: a check under way takes no password.
    std::atomic<bool> m_closing = false;

    SettingsPages* m_pages = nullptr;
    std::vector<SourceSection*> m_sections;
    QCheckBox* m_searchByName = nullptr;
    QCheckBox* m_skipSubtitled = nullptr;
    QCheckBox* m_waitAfterNothingFound = nullptr;
    SubtitleFilesBox* m_subtitleFiles = nullptr;
    // Ctrl+V while a key field waits for its protocol: chooses it and pastes the key.
    QShortcut* m_pasteKey = nullptr;
};

} // namespace lorvent
