#pragma once

#include "opensubtitles/rest/RestClient.h"
#include "subdl/SubDLClient.h"
#include "uisupport/ServiceChoices.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lorvent {

class AccountPasswords;
class Prompts;

// The Services dialog: how OpenSubtitles is asked (its protocol, and for REST the user's
// API key and account), whether SubDB is asked at all, whether a language the hash finds
// nothing in is searched for by name, and SubDL's API key. Save keeps the choices in the
// per-user settings file and the password in the keyring; Check logs in with what the
// dialog holds and shows the account's downloads; Check SubDL tries SubDL's key.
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
    AccountPasswords& Passwords() const { return m_passwords; }

    QComboBox& CProtocol() const { return *m_protocol; }
    QLineEdit& EApiKey() const { return *m_apiKey; }
    QLineEdit& EUsername() const { return *m_username; }
    QLineEdit& EPassword() const { return *m_password; }
    QCheckBox& CAskSubDB() const { return *m_askSubDB; }
    QCheckBox& CSearchByName() const { return *m_searchByName; }
    QLineEdit& ESubDLApiKey() const { return *m_subdlApiKey; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ServiceChoices Entered() const;
    void GCheckClick();
    void GCheckSubDLClick();
    void GSaveClick();

    QString m_iniPath;
    Prompts& m_prompts;
    AccountPasswords& m_passwords;
    HttpClient m_http;
    rest::RestClientSettings m_rest;
    subdl::SubDLClientSettings m_subdl;
    ServiceChoices m_saved;

    QComboBox* m_protocol = nullptr;
    QLineEdit* m_apiKey = nullptr;
    QLineEdit* m_username = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_askSubDB = nullptr;
    QCheckBox* m_searchByName = nullptr;
    QLineEdit* m_subdlApiKey = nullptr;
};

} // namespace lorvent
