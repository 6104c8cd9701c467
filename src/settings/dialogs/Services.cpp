#include "Services.h"

#include "SettingsPages.h"
#include "SourceSection.h"
#include "SubtitleFilesBox.h"
#include "settings/AccountPasswords.h"
#include "settings/ServiceChoicesFile.h"
#include "sources/SubtitleSource.h"
#include "uisupport/DownloadsLeftText.h"
#include "uisupport/FacePasswords.h"
#include "uisupport/FaceThread.h"
#include "uisupport/HandlerGuard.h"
#include "uisupport/PromptNotices.h"
#include "uisupport/Prompts.h"
#include "uisupport/TranslatedPhrase.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>

namespace lorvent {
namespace {

// The password a Check logs in with: the one typed into the dialog, else the one a run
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

// What a source tells during a Check, shown on the dialog's thread.
class DialogNotices : public SourceNotices {
public:
    DialogNotices(QObject& dialog, Prompts& prompts) : m_dialog(dialog), m_prompts(prompts) {}
    void Tell(const Phrase& text, NoticeTone tone) override {
        TellOnThreadOf(m_dialog, [&prompts = m_prompts, text, tone] {
            PromptNotices(prompts).Tell(text, tone);
        });
    }

private:
    QObject& m_dialog;
    Prompts& m_prompts;
};

} // namespace

TFServices::TFServices(const QString& iniPath, Prompts& prompts, AccountPasswords& passwords,
                       const SourceCatalogue& catalogue, SourceEnvironment environment,
                       QWidget* parent)
    : TFServices(ReadServiceChoices(iniPath, catalogue), iniPath, prompts, passwords, catalogue,
                 std::move(environment), parent) {}

TFServices::TFServices(ServiceChoices saved, const QString& iniPath, Prompts& prompts,
                       AccountPasswords& passwords, const SourceCatalogue& catalogue,
                       SourceEnvironment environment, QWidget* parent)
    : QDialog(parent), m_iniPath(iniPath), m_prompts(prompts), m_passwords(passwords),
      m_catalogue(catalogue), m_environment(std::move(environment)), m_saved(std::move(saved)) {
    setObjectName("FServices");
    setWindowTitle(tr("Lorvent - services"));

    auto* column = new QVBoxLayout(this);
    // A page for each source, for the run's choices and for the subtitle files, so that the
    // dialog fits a laptop's screen however many sources there are.
    m_pages = new SettingsPages(this);
    column->addWidget(m_pages, 1);
    for (const SourceDescription* source : catalogue) {
        auto* section = new SourceSection(*source, prompts, passwords);
        m_sections.push_back(section);
        AddSourcePage(*section);
        ConnectGuarded(section, &SourceSection::CheckClicked, this, m_prompts,
                       [this, section] { Check(*section); });
    }

    auto* run = new QGroupBox(tr("Runs"));
    run->setObjectName("GBRun");
    m_searchByName = new QCheckBox(tr("Also search by &name when the hash finds nothing"), run);
    m_searchByName->setObjectName("CSearchByName");
    m_skipSubtitled = new QCheckBox(tr("S&kip movies that already have subtitles"), run);
    m_skipSubtitled->setObjectName("CSkipSubtitled");
    m_waitAfterNothingFound =
        new QCheckBox(tr("Wait before asking a&gain about movies that found nothing"), run);
    m_waitAfterNothingFound->setObjectName("CWaitAfterNothingFound");
    m_waitAfterNothingFound->setToolTip(
        tr("A service that found nothing for a movie is asked about it again 1 day later, then "
           "after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily "
           "limits."));
    auto* runColumn = new QVBoxLayout(run);
    runColumn->addWidget(m_searchByName);
    runColumn->addWidget(m_skipSubtitled);
    runColumn->addWidget(m_waitAfterNothingFound);
    runColumn->addStretch(1);
    m_pages->AddPage(run->title(), run);

    m_subtitleFiles = new SubtitleFilesBox;
    m_pages->AddPage(m_subtitleFiles->title(), m_subtitleFiles);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName("GSave");
    save->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("GCancel");
    column->addWidget(buttons);

    m_pasteKey = new QShortcut(QKeySequence::Paste, this);
    // The shortcut takes Ctrl+V from the key fields only while one of them waits for it.
    m_pasteKey->setContext(Qt::WindowShortcut);

    ConnectGuarded(save, &QAbstractButton::clicked, this, m_prompts, [this] { GSaveClick(); });
    ConnectGuarded(m_pasteKey, &QShortcut::activated, this, m_prompts, [this] { PasteKey(); });
    for (SourceSection* section : m_sections)
        connect(section, &SourceSection::CountsChanged, this, &TFServices::ShowPasteKey);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
}

void TFServices::showEvent(QShowEvent* event) {
    // What was typed and not saved is gone when the dialog opens again.
    for (SourceSection* section : m_sections)
        section->Show(m_saved.ValuesOf(section->Source()));
    m_searchByName->setChecked(m_saved.searchByName);
    m_skipSubtitled->setChecked(m_saved.skipMoviesWithSubtitles);
    m_waitAfterNothingFound->setChecked(m_saved.waitAfterNothingFound);
    m_subtitleFiles->Show(m_saved);
    if (!m_sections.empty()) {
        m_pages->ShowPage(m_sections.front());
        m_sections.front()->FocusFirstField();
    }
    QDialog::showEvent(event);
}

void TFServices::AddSourcePage(SourceSection& section) {
    QListWidgetItem& entry = m_pages->AddPage(section.title(), &section);
    const auto showState = [&entry, &section] {
        // The switch first: each change of the entry sets the switch from the entry.
        if (const QCheckBox* on = section.Switch())
            entry.setCheckState(on->isChecked() ? Qt::Checked : Qt::Unchecked);
        entry.setText(section.title() + "\n" + section.State());
    };
    showState();
    connect(&section, &SourceSection::StateChanged, this, showState);
    QCheckBox* on = section.Switch();
    if (!on)
        return;
    entry.setFlags(entry.flags() | Qt::ItemIsUserCheckable);
    // The entry's own check box is the source's switch, for the mouse and the space bar.
    connect(&m_pages->List(), &QListWidget::itemChanged, on, [&entry, on](QListWidgetItem* item) {
        if (item == &entry)
            on->setChecked(entry.checkState() == Qt::Checked);
    });
}

void TFServices::PasteKey() {
    const QString key = QGuiApplication::clipboard()->text().trimmed();
    // A key is one word; anything else on the clipboard is not meant for this dialog.
    if (key.isEmpty() || key.contains(QRegularExpression("\\s")))
        return;
    for (SourceSection* section : m_sections) {
        if (!section->WaitsForPastedKey())
            continue;
        // The key field takes the focus: its page is shown first.
        const QWidget* shown = m_pages->CurrentPage();
        m_pages->ShowPage(section);
        if (section->TakePastedKey(key))
            break;
        m_pages->ShowPage(shown);
    }
}

void TFServices::ShowPasteKey() {
    m_pasteKey->setEnabled(
        std::any_of(m_sections.begin(), m_sections.end(),
                    [](const SourceSection* s) { return s->WaitsForPastedKey(); }));
}

ServiceChoices TFServices::Entered() const {
    ServiceChoices choices;
    for (const SourceSection* section : m_sections) {
        SourceValues values = section->Source().WithoutDefaults(section->Entered());
        if (!values.empty())
            choices.sources[section->Source().name] = std::move(values);
    }
    choices.searchByName = m_searchByName->isChecked();
    choices.skipMoviesWithSubtitles = m_skipSubtitled->isChecked();
    choices.waitAfterNothingFound = m_waitAfterNothingFound->isChecked();
    m_subtitleFiles->Enter(choices);
    return choices;
}

TFServices::~TFServices() {
    // A check under way ends before the dialog goes: a password it waits for is not given.
    m_closing = true;
    if (m_checkThread)
        m_checkThread->wait();
}

void TFServices::Check(SourceSection& section) {
    // A click on a Check button while a check waits does nothing.
    if (m_checkThread)
        return;
    // The check asks its service on a thread of its own, so that the windows answer at once
    // and a run under way is left alone; what it learns is shown here when it ends.
    m_checkThread.reset(
        QThread::create([this, &section, &source = section.Source(), values = section.Entered(),
                         typed = section.TypedPassword(), environment = m_environment]() mutable {
            FacePasswords kept(m_passwords, *this, [this] { return m_closing.load(); });
            TypedOrKeptPassword password(typed, kept);
            DialogNotices notices(*this, m_prompts);
            environment.passwords = &password;
            environment.notices = &notices;
            std::function<void()> tell;
            bool refused = false;
            try {
                tell = [this, check = source.check(values, environment),
                        label = QString::fromStdString(source.label)] { Checked(check, label); };
            } catch (const SourceFailure& failure) {
                refused = failure.Refused();
                tell = [this, message = Translated(FailureMessage(source.label, failure))] {
                    m_prompts.StandardError(message);
                };
            } catch (const std::exception& error) {
                tell = [this, message = QString::fromUtf8(error.what())] {
                    m_prompts.StandardError(message);
                };
            }
            TellOnThreadOf(*this, [this, &section, tell = std::move(tell), refused] {
                m_checkThread->wait();
                m_checkThread.reset();
                tell();
                section.ShowPasswordKept();
                section.ShowCheckEnded(refused);
            });
        }));
    m_checkThread->start();
}

void TFServices::Checked(const SourceCheck& check, const QString& label) {
    QString message = Translated(check.message);
    if (check.quota) {
        emit DownloadsLeftLearnt(DownloadsLeftStatus(label, *check.quota));
        message += "\n" + DownloadsLeftText(*check.quota);
    }
    if (!message.isEmpty())
        m_prompts.PlainMessage(message, MessageIcon::Information);
}

void TFServices::GSaveClick() {
    const ServiceChoices entered = Entered();
    for (const SourceSection* section : m_sections) {
        const SourceDescription& source = section->Source();
        if (!source.problem)
            continue;
        if (const std::optional<Phrase> problem = source.problem(entered.ValuesOf(source))) {
            m_prompts.PlainMessage(Translated(*problem), MessageIcon::Warning);
            return;
        }
    }
    m_saved = entered;
    for (SourceSection* section : m_sections) {
        const QString password = section->TypedPassword();
        const QString account = section->Account();
        if (!password.isEmpty() && !account.isEmpty() && !m_passwords.Store(account, password))
            m_prompts.PlainMessage(tr("No keyring is available: the password is kept only until "
                                      "Lorvent ends."),
                                   MessageIcon::Warning);
    }
    WriteSaved();
    accept();
}

void TFServices::WriteSaved() {
    try {
        WriteServiceChoices(m_iniPath, m_saved, m_catalogue);
    } catch (const std::exception& error) {
        // The choices hold until the program ends; the next start would not have them.
        m_prompts.PlainMessage(
            tr("The service settings could not be saved.\n%1").arg(QString::fromUtf8(error.what())),
            MessageIcon::Warning);
    }
}

void TFServices::SwitchOn(const std::vector<const SourceDescription*>& sources) {
    for (const SourceDescription* source : sources)
        m_saved.sources[source->name][source->askField] = "true";
    WriteSaved();
}

} // namespace lorvent
