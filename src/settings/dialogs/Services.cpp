#include "Services.h"

#include "SubtitleFilesBox.h"
#include "opensubtitles/rest/RestSource.h"
#include "platform/ServiceSettings.h"
#include "platform/TransferWatch.h"
#include "settings/AccountPasswords.h"
#include "settings/ServiceChoicesFile.h"
#include "subdl/SubDLSource.h"
#include "uisupport/DownloadsLeftText.h"
#include "uisupport/HandlerGuard.h"
#include "uisupport/PromptNotices.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QVBoxLayout>

namespace lorvent {
namespace {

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
    TypedOrKeptPassword(QString typed, PasswordProvider& kept)
        : m_typed(std::move(typed)), m_kept(kept) {}
    std::optional<std::string> PasswordOf(const std::string& username) override {
        return m_typed.isEmpty() ? m_kept.PasswordOf(username)
                                 : std::optional(m_typed.toStdString());
    }
    // A typed password is not kept anywhere; a kept one is forgotten.
    void Refused(const std::string& username, const std::string& cause) override {
        if (m_typed.isEmpty())
            m_kept.Refused(username, cause);
    }

private:
    QString m_typed;
    PasswordProvider& m_kept;
};

QString OpenSubtitles() {
    return SettingText(fixed::OpenSubtitlesLabel);
}

QString PasswordPlaceText(PasswordPlace place) {
    switch (place) {
    case PasswordPlace::Keyring:
        return "A password is stored in the system keyring.";
    case PasswordPlace::Session:
        return "A password is kept for this session only, until Lorvent ends.";
    case PasswordPlace::RefusedInKeyring:
        return "The password in the system keyring was refused by " + OpenSubtitles() +
               "; it is asked for at the next login.";
    case PasswordPlace::None:
        break;
    }
    return "No password is stored.";
}

} // namespace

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
    m_protocol->addItem("XML-RPC (opensubtitles.org)",
                        QVariant::fromValue(OpenSubtitlesProtocol::XmlRpc));
    m_protocol->addItem("REST (opensubtitles.com)",
                        QVariant::fromValue(OpenSubtitlesProtocol::Rest));
    m_keyPage = new QLabel("Make a free API key on the <a href=\"" +
                               SettingText(fixed::OpenSubtitlesApiKeyPage) +
                               "\">API consumers page of opensubtitles.com</a>;<br>paste it "
                               "here (Ctrl+V) to use REST.",
                           this);
    m_keyPage->setObjectName("LApiKeyPage");
    m_keyPage->setTextFormat(Qt::RichText);
    m_apiKey = MakeEdit(this, "EApiKey");
    m_username = MakeEdit(this, "EUsername");
    m_username->setPlaceholderText("none: the API key alone");
    m_password = MakeEdit(this, "EPassword");
    m_password->setEchoMode(QLineEdit::Password);
    m_passwordKept = new QLabel(this);
    m_passwordKept->setObjectName("LPasswordKept");
    m_passwordKept->setWordWrap(true);
    m_forgetPassword = new QPushButton("&Forget password", this);
    m_forgetPassword->setObjectName("GForgetPassword");
    m_forgetPassword->setAutoDefault(false);
    m_askSubDB = new QCheckBox("Ask &SubDB", this);
    m_askSubDB->setObjectName("CAskSubDB");
    m_skipSubtitled = new QCheckBox("S&kip movies that already have subtitles", this);
    m_skipSubtitled->setObjectName("CSkipSubtitled");
    m_pasteKey = new QShortcut(QKeySequence::Paste, this);

    auto* passwordKept = new QHBoxLayout;
    passwordKept->addWidget(m_passwordKept, 1);
    passwordKept->addWidget(m_forgetPassword);

    auto* form = new QFormLayout;
    form->addRow("OpenSubtitles &protocol:", m_protocol);
    form->addRow(QString(), m_keyPage);
    form->addRow("&API key:", m_apiKey);
    form->addRow("&Username:", m_username);
    form->addRow("Pass&word:", m_password);
    form->addRow(QString(), passwordKept);
    form->addRow(QString(), m_askSubDB);
    form->addRow(QString(), m_skipSubtitled);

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
    // A row whose field is a layout gets no buddy by itself, and shows its "&" as it is.
    auto* subdlKeyLabel = new QLabel("SubDL API ke&y:", this);
    subdlKeyLabel->setBuddy(m_subdlApiKey);
    form->addRow(subdlKeyLabel, subdlKeyRow);
    form->addRow(QString(), subdlKeyPage);

    auto* buttons = new QDialogButtonBox(this);
    m_check = buttons->addButton("&Check", QDialogButtonBox::ActionRole);
    m_check->setObjectName("GCheck");
    QPushButton* save = buttons->addButton("Save", QDialogButtonBox::AcceptRole);
    save->setObjectName("GSave");
    save->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("GCancel");

    m_subtitleFiles = new SubtitleFilesBox(this);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_subtitleFiles);
    column->addWidget(buttons);

    ConnectGuarded(checkSubDL, &QAbstractButton::clicked, this, m_prompts,
                   [this] { Checking([this] { GCheckSubDLClick(); }); });
    connect(subdlKeyPage, &QLabel::linkActivated, this,
            [this](const QString& link) { m_prompts.OpenWithAssociatedProgram(QUrl(link)); });
    ConnectGuarded(m_check, &QAbstractButton::clicked, this, m_prompts,
                   [this] { Checking([this] { GCheckClick(); }); });
    ConnectGuarded(save, &QAbstractButton::clicked, this, m_prompts, [this] { GSaveClick(); });
    ConnectGuarded(m_forgetPassword, &QAbstractButton::clicked, this, m_prompts,
                   [this] { GForgetPasswordClick(); });
    ConnectGuarded(m_keyPage, &QLabel::linkActivated, this, m_prompts, [this](const QString& link) {
        m_prompts.OpenWithAssociatedProgram(QUrl(link));
    });
    ConnectGuarded(m_protocol, &QComboBox::currentIndexChanged, this, m_prompts,
                   [this] { ShowProtocol(); });
    ConnectGuarded(m_username, &QLineEdit::editingFinished, this, m_prompts,
                   [this] { ShowPasswordKept(); });
    ConnectGuarded(m_pasteKey, &QShortcut::activated, this, m_prompts, [this] { PasteKey(); });
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void TFServices::showEvent(QShowEvent* event) {
    // What was typed and not saved is gone when the dialog opens again.
    m_protocol->setCurrentIndex(m_protocol->findData(QVariant::fromValue(m_saved.protocol)));
    m_apiKey->setText(m_saved.apiKey);
    m_username->setText(m_saved.username);
    m_password->clear();
    // Promises no keyring where none runs.
    m_password->setPlaceholderText(m_passwords.KeyringRuns()
                                       ? "kept in the system keyring"
                                       : "kept until Lorvent ends: no keyring runs");
    m_askSubDB->setChecked(m_saved.askSubDB);
    m_searchByName->setChecked(m_saved.searchByName);
    m_subdlApiKey->setText(m_saved.subdlApiKey);
    m_skipSubtitled->setChecked(m_saved.skipMoviesWithSubtitles);
    m_subtitleFiles->Show(m_saved);
    ShowPasswordKept();
    ShowProtocol();
    m_protocol->setFocus();
    QDialog::showEvent(event);
}

void TFServices::ShowProtocol() {
    const bool rest =
        m_protocol->currentData().value<OpenSubtitlesProtocol>() == OpenSubtitlesProtocol::Rest;
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_apiKey, m_username, m_password, m_check})
        field->setEnabled(rest);
    m_forgetPassword->setEnabled(rest && m_forgetPassword->property("kept").toBool());
    m_pasteKey->setEnabled(!rest);
}

void TFServices::ShowPasswordKept() {
    const QString username = m_username->text().trimmed();
    const PasswordPlace place =
        username.isEmpty() ? PasswordPlace::None : m_passwords.Where(username);
    m_passwordKept->setText(PasswordPlaceText(place));
    m_forgetPassword->setProperty("kept", place != PasswordPlace::None);
    ShowProtocol();
}

void TFServices::PasteKey() {
    const QString key = QGuiApplication::clipboard()->text().trimmed();
    // A key is one word; anything else on the clipboard is not meant for this dialog.
    if (key.isEmpty() || key.contains(QRegularExpression("\\s")))
        return;
    m_protocol->setCurrentIndex(
        m_protocol->findData(QVariant::fromValue(OpenSubtitlesProtocol::Rest)));
    m_apiKey->setText(key);
    m_apiKey->setFocus();
}

ServiceChoices TFServices::Entered() const {
    ServiceChoices choices;
    choices.protocol = m_protocol->currentData().value<OpenSubtitlesProtocol>();
    choices.apiKey = m_apiKey->text().trimmed();
    choices.username = m_username->text().trimmed();
    choices.askSubDB = m_askSubDB->isChecked();
    choices.searchByName = m_searchByName->isChecked();
    choices.subdlApiKey = m_subdlApiKey->text().trimmed();
    choices.skipMoviesWithSubtitles = m_skipSubtitled->isChecked();
    m_subtitleFiles->Enter(choices);
    return choices;
}

void TFServices::Checking(const std::function<void()>& check) {
    // A click on a Check button while a check waits does nothing.
    if (m_checking)
        return;
    const QScopedValueRollback checking(m_checking, true);
    // The windows answer while the check waits. A check is never cut short, and this watch
    // hides the one of a run under way, whose confirmed Stop is no matter for the dialog.
    const TransferWatch answering([] {
        QCoreApplication::processEvents();
        return true;
    });
    check();
}

void TFServices::GCheckClick() {
    const ServiceChoices entered = Entered();
    if (entered.apiKey.isEmpty()) {
        m_prompts.PlainMessage("Enter your " + OpenSubtitles() + " API key to check it.",
                               MessageIcon::Information);
        return;
    }
    if (entered.username.isEmpty())
        CheckKeyAlone(entered.apiKey);
    else
        CheckAccount(entered);
    ShowPasswordKept();
}

void TFServices::CheckKeyAlone(const QString& apiKey) {
    PromptNotices notices(m_prompts);
    rest::RestClientSettings restSettings = m_rest;
    restSettings.apiKey = apiKey.toStdString();
    rest::RestSource source(m_http, restSettings, {}, nullptr, notices);
    try {
        source.CheckKey();
    } catch (const SourceFailure& failure) {
        m_prompts.StandardError(QString::fromStdString(FailureMessage(source.Label(), failure)));
        return;
    }
    m_prompts.PlainMessage(
        OpenSubtitles() + " accepts the API key.\nWithout an account it allows " +
            QString::number(fixed::OpenSubtitlesDownloadsWithoutAccount) +
            " downloads a day from your address; for more, enter the username and password of "
            "a free account.",
        MessageIcon::Information);
}

void TFServices::CheckAccount(const ServiceChoices& entered) {
    TypedOrKeptPassword password(m_password->text(), m_passwords);
    PromptNotices notices(m_prompts);
    rest::RestClientSettings restSettings = m_rest;
    restSettings.apiKey = entered.apiKey.toStdString();
    // The run's own login, with what the dialog holds.
    rest::RestSource source(m_http, restSettings, entered.username.toStdString(), &password,
                            notices);
    try {
        if (!source.Start({}))
            return;
        const DownloadQuota quota = source.AccountQuota();
        source.End();
        emit DownloadsLeftLearnt(DownloadsLeftStatus(OpenSubtitles(), quota));
        m_prompts.PlainMessage(OpenSubtitles() + " accepts the account " + entered.username +
                                   ".\n" + DownloadsLeftText(quota),
                               MessageIcon::Information);
    } catch (const SourceFailure& failure) {
        source.End();
        m_prompts.StandardError(QString::fromStdString(FailureMessage(source.Label(), failure)));
    }
}

void TFServices::GCheckSubDLClick() {
    const QString key = m_subdlApiKey->text().trimmed();
    if (key.isEmpty()) {
        m_prompts.PlainMessage("Enter your " + SettingText(fixed::SubDLLabel) +
                                   " API key to check it.",
                               MessageIcon::Information);
        return;
    }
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

void TFServices::GSaveClick() {
    const ServiceChoices entered = Entered();
    if (entered.protocol == OpenSubtitlesProtocol::Rest && entered.apiKey.isEmpty()) {
        m_prompts.PlainMessage(OpenSubtitles() + " over REST needs your API key.",
                               MessageIcon::Warning);
        return;
    }
    m_saved = entered;
    const QString password = m_password->text();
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
    accept();
}

void TFServices::GForgetPasswordClick() {
    m_password->clear();
    m_passwords.Forget(m_username->text().trimmed());
    ShowPasswordKept();
}

} // namespace lorvent
