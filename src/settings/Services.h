#pragma once

#include "opensubtitles/rest/RestClient.h"
#include "subdl/SubDLClient.h"
#include "uisupport/ServiceChoices.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;

namespace lorvent {

class SubtitleFilesBox;

class AccountPasswords;
class Prompts;

// The Services dialog: how OpenSubtitles is asked (its protocol, and for REST the user's
// API key and account), whether SubDB is asked at all, whether a run passes over movies
// that already have subtitles, whether a language the hash finds nothing in is searched for
// by name, SubDL's API key, and how subtitle files are named, written and chosen
// (SubtitleFilesBox). Save keeps the choices in the per-user settings file and the
// password in the keyring; Check asks the REST service with what the dialog holds (the key
// alone, or the account's login and downloads); Check SubDL tries SubDL's key.
class TFServices : public QDialog {
    Q_OBJECT
public:
    // Reads the saved choices from `iniPath`; `http`, `rest` and `subdl` are how the checks
    // reach the REST service and SubDL.
    TFServices(const QString& iniPath, Prompts& prompts, AccountPasswords& passwords,
               HttpClient http = HttpClient(), rest::RestClientSettings rest = {},
               subdl::SubDLClientSettings subdl = {}, QWidget* parent = nullptr);

    // The saved choices, which runs use.
    const ServiceChoices& Choices() const { return m_saved; }

    QComboBox& CProtocol() const { return *m_protocol; }
    QLineEdit& EApiKey() const { return *m_apiKey; }
    QLineEdit& EUsername() const { return *m_username; }
    QLineEdit& EPassword() const { return *m_password; }
    QCheckBox& CAskSubDB() const { return *m_askSubDB; }
    QCheckBox& CSearchByName() const { return *m_searchByName; }
    QLineEdit& ESubDLApiKey() const { return *m_subdlApiKey; }
    QCheckBox& CSkipSubtitled() const { return *m_skipSubtitled; }
    SubtitleFilesBox& SubtitleFiles() const { return *m_subtitleFiles; }
    // Whether a password is kept for the username, and where.
    QLabel& LPasswordKept() const { return *m_passwordKept; }

signals:
    // A Check learnt the downloads an account has left, told as `text`.
    void DownloadsLeftLearnt(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ServiceChoices Entered() const;
    // Enables what belongs to REST while REST is chosen.
    void ShowProtocol();
    // Says whether and where a password is kept for the username shown.
    void ShowPasswordKept();
    void PasteKey();
    void CheckKeyAlone(const QString& apiKey);
    void CheckAccount(const ServiceChoices& entered);
    // Runs `check`, which asks a service, with the windows answering while it waits.
    void Checking(const std::function<void()>& check);
    void GCheckClick();
    void GCheckSubDLClick();
    void GSaveClick();
    void GForgetPasswordClick();

    QString m_iniPath;
    Prompts& m_prompts;
    AccountPasswords& m_passwords;
    HttpClient m_http;
    rest::RestClientSettings m_rest;
    subdl::SubDLClientSettings m_subdl;
    ServiceChoices m_saved;
    bool m_checking = false;

    QComboBox* m_protocol = nullptr;
    QLabel* m_keyPage = nullptr;
    QLineEdit* m_apiKey = nullptr;
    QLineEdit* m_username = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_passwordKept = nullptr;
    QPushButton* m_forgetPassword = nullptr;
    QCheckBox* m_askSubDB = nullptr;
    QCheckBox* m_searchByName = nullptr;
    QLineEdit* m_subdlApiKey = nullptr;
    QCheckBox* m_skipSubtitled = nullptr;
    SubtitleFilesBox* m_subtitleFiles = nullptr;
    QPushButton* m_check = nullptr;
    // Ctrl+V while XML-RPC is chosen: the key fields take no input then.
    QShortcut* m_pasteKey = nullptr;
};

} // namespace lorvent
