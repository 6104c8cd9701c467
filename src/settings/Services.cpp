/*
 * Builds the services dialog, fills it from the saved choices at each showing, and turns its
 * fields back into choices for the checks and for saving. The constructor loads the saved choices
 * and makes the widgets, showEvent copies those choices into them, and Entered reads the widgets
 * again. Both checks work on what is typed and change neither the saved choices nor the settings
 * file. Only GSaveClick replaces the saved choices, and it then hands a typed password to the
 * password store and writes the file. The password travels apart from the choices throughout.
 */
#include "Services.h"

#include "AccountPasswords.h"
#include "ServiceChoicesFile.h"
#include "opensubtitles/rest/RestSource.h"
#include "platform/ServiceSettings.h"
#include "subdl/SubDLSource.h"
#include "uisupport/HandlerGuard.h"
#include "uisupport/PromptNotices.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lorvent {
namespace {

// The edit belongs to its parent, which deletes it, so callers may keep the plain pointer.
QLineEdit* MakeEdit(QWidget* parent, const char* objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setMinimumWidth(260);
    return edit;
}

// The password Check logs in with: the one typed into the dialog, else the one the run
// would use.
class TypedOrKeptPassword : public PasswordProvider {
public:
    // Copies the typed text but only refers to the kept provider, which therefore has to outlive
    // this object.
    TypedOrKeptPassword(QString typed, PasswordProvider& kept)
        : m_typed(std::move(typed)), m_kept(kept) {}
    std::optional<std::string> PasswordOf(const std::string& username) override {
        // A typed password is given for whatever username is asked about, and untrimmed, since
        // spaces may be part of it. Only an empty field falls through to the kept provider.
        return m_typed.isEmpty() ? m_kept.PasswordOf(username)
                                 : std::optional(m_typed.toStdString());
    }

private:
    QString m_typed;
    PasswordProvider& m_kept;
};

} // namespace

// The choices are read in the initializer list, so Choices() has an answer even if the dialog is
// never shown. The widgets get their values only in showEvent.
TFServices::TFServices(const QString& iniPath, Prompts& prompts, AccountPasswords& passwords,
                       HttpClient http, rest::RestClientSettings rest,
                       subdl::SubDLClientSettings subdl, QWidget* parent)
    : QDialog(parent), m_iniPath(iniPath), m_prompts(prompts), m_passwords(passwords),
      m_http(std::move(http)), m_rest(std::move(rest)), m_subdl(std::move(subdl)),
      m_saved(ReadServiceChoices(iniPath)) {
    setObjectName("FServices");
    setWindowTitle("Lorvent - services");

    m_protocol = new QComboBox(this);
    m_protocol->setObjectName("CProtocol");
    // Each item carries its protocol as data; showEvent and Entered go by that value, so the items
    // can be reordered or reworded without changing what is saved.
    m_protocol->addItem("XML-RPC (opensubtitles.org)",
                        QVariant::fromValue(OpenSubtitlesProtocol::XmlRpc));
    m_protocol->addItem("REST (opensubtitles.com)",
                        QVariant::fromValue(OpenSubtitlesProtocol::Rest));
    m_apiKey = MakeEdit(this, "EApiKey");
    m_username = MakeEdit(this, "EUsername");
    m_username->setPlaceholderText("none: the API key alone");
    m_password = MakeEdit(this, "EPassword");
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setPlaceholderText("kept in the system keyring");
    m_askSubDB = new QCheckBox("Ask &SubDB", this);
    m_askSubDB->setObjectName("CAskSubDB");

    auto* form = new QFormLayout;
    // The letter after each & is the row's Alt shortcut and has to be unique in the dialog:
    // "Pass&word" takes W because P already belongs to "&protocol".
    form->addRow("OpenSubtitles &protocol:", m_protocol);
    form->addRow("&API key:", m_apiKey);
    form->addRow("&Username:", m_username);
    form->addRow("Pass&word:", m_password);
    form->addRow(QString(), m_askSubDB);

    m_searchByName = new QCheckBox("Also search by &name when the hash finds nothing", this);
    m_searchByName->setObjectName("CSearchByName");
    m_subdlApiKey = MakeEdit(this, "ESubDLApiKey");
    m_subdlApiKey->setPlaceholderText("none: SubDL is not asked");
    auto* checkSubDL = new QPushButton("Check Sub&DL", this);
    checkSubDL->setObjectName("GCheckSubDL");
    auto* subdlKeyRow = new QHBoxLayout;
    subdlKeyRow->addWidget(m_subdlApiKey);
    subdlKeyRow->addWidget(checkSubDL);
    auto* subdlKeyPage = new QLabel("<a href=\"" + SettingText(fixed::SubDLKeyPage) +
                                        "\">Make a free SubDL API key</a> (searched by name only)",
                                    this);
    subdlKeyPage->setObjectName("LSubDLKeyPage");
    subdlKeyPage->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                          Qt::LinksAccessibleByKeyboard);
    form->addRow(QString(), m_searchByName);
    form->addRow("SubDL API &key:", subdlKeyRow);
    form->addRow(QString(), subdlKeyPage);

    auto* buttons = new QDialogButtonBox(this);
    // The box's accepted signal is not connected, so a button closes nothing by its role. Save
    // closes the dialog through GSaveClick, which can refuse and leave it open.
    QPushButton* check = buttons->addButton("&Check", QDialogButtonBox::ActionRole);
    check->setObjectName("GCheck");
    QPushButton* save = buttons->addButton("Save", QDialogButtonBox::AcceptRole);
    save->setObjectName("GSave");
    // Makes Enter in one of the edits press Save rather than a check button.
    save->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("GCancel");

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);

    ConnectGuarded(check, &QAbstractButton::clicked, this, m_prompts, [this] { GCheckClick(); });
    ConnectGuarded(checkSubDL, &QAbstractButton::clicked, this, m_prompts,
                   [this] { GCheckSubDLClick(); });
    // A QLabel does not open external links unless told to; it emits linkActivated instead, which
    // lets the link go through the prompts object.
    connect(subdlKeyPage, &QLabel::linkActivated, this,
            [this](const QString& link) { m_prompts.OpenWithAssociatedProgram(QUrl(link)); });
    ConnectGuarded(save, &QAbstractButton::clicked, this, m_prompts, [this] { GSaveClick(); });
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void TFServices::showEvent(QShowEvent* event) {
    // What was typed and not saved is gone when the dialog opens again.
    m_protocol->setCurrentIndex(m_protocol->findData(QVariant::fromValue(m_saved.protocol)));
    m_apiKey->setText(m_saved.apiKey);
    m_username->setText(m_saved.username);
    // Left empty even when a password is kept: an empty field makes Check use the kept one and
    // makes Save leave it alone.
    m_password->clear();
    m_askSubDB->setChecked(m_saved.askSubDB);
    m_searchByName->setChecked(m_saved.searchByName);
    m_subdlApiKey->setText(m_saved.subdlApiKey);
    m_protocol->setFocus();
    QDialog::showEvent(event);
}

// Leaves the password out, so callers that need it read its field themselves. Keys and the
// username are trimmed, so a pasted " ab12 " becomes "ab12" and a field of spaces counts as empty
// in the checks that follow.
ServiceChoices TFServices::Entered() const {
    ServiceChoices choices;
    choices.protocol = m_protocol->currentData().value<OpenSubtitlesProtocol>();
    choices.apiKey = m_apiKey->text().trimmed();
    choices.username = m_username->text().trimmed();
    choices.askSubDB = m_askSubDB->isChecked();
    choices.searchByName = m_searchByName->isChecked();
    choices.subdlApiKey = m_subdlApiKey->text().trimmed();
    return choices;
}

void TFServices::GCheckClick() {
    const ServiceChoices entered = Entered();
    // Needed whichever protocol is chosen, because this check always logs in over REST.
    if (entered.apiKey.isEmpty() || entered.username.isEmpty()) {
        m_prompts.PlainMessage("Enter the API key and the username of your " +
                                   SettingText(fixed::OpenSubtitlesLabel) + " account to check it.",
                               MessageIcon::Information);
        return;
    }
    // The password and the notices are declared before the source that is handed them, so they are
    // destroyed after it.
    TypedOrKeptPassword password(m_password->text(), m_passwords);
    PromptNotices notices(m_prompts);
    // A copy takes the typed key, so m_rest stays as the constructor received it.
    rest::RestClientSettings restSettings = m_rest;
    restSettings.apiKey = entered.apiKey.toStdString();
    // The run's own login, with what the dialog holds.
    rest::RestSource source(m_http, restSettings, entered.username.toStdString(), &password,
                            notices);
    try {
        // A false return ends the check without a result message; a SourceFailure takes the catch
        // below instead.
        if (!source.Start({}))
            return;
        // The quota is held in a local value, so the source can be ended before the result is
        // shown. With 15 remaining of 20 allowed, the message ends "Downloads left: 15 of 20."
        const DownloadQuota quota = source.AccountQuota();
        source.End();
        m_prompts.PlainMessage(SettingText(fixed::OpenSubtitlesLabel) + " accepts the account " +
                                   entered.username +
                                   ".\nDownloads left: " + QString::number(quota.remaining) +
                                   " of " + QString::number(quota.allowed) + ".",
                               MessageIcon::Information);
    } catch (const SourceFailure& failure) {
        // The failure path ends the source too, again before the message appears.
        source.End();
        m_prompts.StandardError(QString::fromStdString(FailureMessage(source.Label(), failure)));
    }
}

// Tries the key in the field, saved or not, on a source made for this one check. Unlike the
// account check it has no Start and End around the request: CheckKey either returns, which means
// the key was accepted, or throws SourceFailure.
void TFServices::GCheckSubDLClick() {
    const QString key = m_subdlApiKey->text().trimmed();
    if (key.isEmpty()) {
        m_prompts.PlainMessage("Enter your " + SettingText(fixed::SubDLLabel) +
                                   " API key to check it.",
                               MessageIcon::Information);
        return;
    }
    // As in the account check, the typed key goes into a copy and m_subdl is untouched.
    subdl::SubDLClientSettings settings = m_subdl;
    settings.apiKey = key.toStdString();
    subdl::SubDLSource source(m_http, settings);
    try {
        source.CheckKey();
        m_prompts.PlainMessage(SettingText(fixed::SubDLLabel) + " accepts the API key.",
                               MessageIcon::Information);
    } catch (const SourceFailure& failure) {
        m_prompts.StandardError(QString::fromStdString(FailureMessage(source.Label(), failure)));
    }
}

// Validates first, so a refused Save changes nothing and keeps the dialog open with its text. Past
// that point the dialog closes whatever happens to the password or the file, with a warning for
// each that could not be kept.
void TFServices::GSaveClick() {
    const ServiceChoices entered = Entered();
    // Only REST insists on a key; with XML-RPC chosen an empty one is saved as it is.
    if (entered.protocol == OpenSubtitlesProtocol::Rest && entered.apiKey.isEmpty()) {
        m_prompts.PlainMessage(SettingText(fixed::OpenSubtitlesLabel) +
                                   " over REST needs your API key.",
                               MessageIcon::Warning);
        return;
    }
    // Set before the file is written, so that Choices() returns the new values even when the write
    // fails.
    m_saved = entered;
    const QString password = m_password->text();
    // The order of the tests matters: Store runs only when there is both a password and a username
    // to file it under, and the warning appears only when Store returns false. An empty password
    // field is thus no request to remove a kept password.
    if (!password.isEmpty() && !entered.username.isEmpty() &&
        !m_passwords.Store(entered.username, password))
        m_prompts.PlainMessage("No keyring is available: the password is kept only until "
                               "Lorvent ends.",
                               MessageIcon::Warning);
    try {
        WriteServiceChoices(m_iniPath, m_saved);
    } catch (const std::exception& error) {
        // The choices hold until the program ends; the next start would not have them.
        m_prompts.PlainMessage("The service settings could not be saved.\n" +
                                   QString::fromUtf8(error.what()),
                               MessageIcon::Warning);
    }
    // Reached after a failed write as well, since the new choices are already in force.
    accept();
}

} // namespace lorvent
