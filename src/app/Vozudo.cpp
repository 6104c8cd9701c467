/*
 * Runs the main window: it gathers movies into a list, starts a download run over them and shows
 * what the run reports. GDownloadClick copies the list and the settings into a snapshot for the
 * run, whose calls come back to the window and are matched to rows by path, since the list may
 * change meanwhile. Stopping and closing only set flags that the run's stop check reads; RunEnded
 * then puts the buttons back and closes the window if that was asked. Both dialogs are made on
 * first use, and until then their saved values stand in for them. The texts in the information bar
 * share one place, which ShowBarTexts hands out.
 */
#include "Vozudo.h"

#include "MovieListView.h"
#include "PaletteStyledFrame.h"
#include "SourcesGoneOffer.h"
#include "ToolbarIcons.h"
#include "ToolbarStrip.h"
#include "movies/MovieGathering.h"
#include "movies/MoviePath.h"
#include "movies/VideoExtensions.h"
#include "platform/ProjectIdentity.h"
#include "platform/ServiceSettings.h"
#include "run/MovieReport.h"
#include "settings/dialogs/Languages.h"
#include "settings/dialogs/Services.h"
#include "uisupport/DownloadsLeftText.h"
#include "uisupport/HandlerGuard.h"
#include "uisupport/PromptNotices.h"
#include "uisupport/Prompts.h"
#include "uisupport/SettingText.h"
#include "uisupport/TranslatedPhrase.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace lorvent {
namespace {

// The language button's caption: both codes in capitals, as "HRV;ENG...".
QString LanguageCaption(const LanguageCode& primary, const LanguageCode& secondary) {
    const QLocale locale;
    return locale.toUpper(primary.Text()) + ";" + locale.toUpper(secondary.Text()) + "...";
}

} // namespace

QString AdviceQuestion(const Phrase& advice) {
    return TFMain::tr("%1\n\nOpen the Services dialog?").arg(Translated(advice));
}

// The window is given to m_run twice: as the object whose thread receives the run's calls, and as
// the listener that handles them.
TFMain::TFMain(Prompts& prompts, const SourceCatalogue& catalogue, SourceEnvironment environment,
               HistorySetup history, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts), m_catalogue(catalogue),
      m_lastFolder(QDir::currentPath()),
      m_run(*this, *this, catalogue, std::move(environment), std::move(history)) {
    setObjectName("FMain");
    setWindowTitle(ProgramTitle() + " " + SettingText(fixed::ProgramVersion));
    setStyleSheet("QWidget { font-family: \"DejaVu Sans Condensed\"; font-size: 7.5pt; }");

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildToolbarStrip());
    m_list = new MovieListView(client);
    column->addWidget(m_list, 1);
    column->addWidget(BuildInformationBar());
    setCentralWidget(client);

    // Comes after the strip, the list and the bar are built, because it connects the widget
    // pointers that they set.
    ConnectHandlers();

    resize(607, 346);
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}

// The body runs before the members are destroyed, so the run's stop check already answers yes when
// the destructor of m_run waits for the thread.
TFMain::~TFMain() {
    // The run's thread ends before the window goes: a password it waits for is not given.
    m_closeWhenRunEnds = true;
}

QWidget* TFMain::BuildToolbarStrip() {
    auto* strip = new ToolbarStrip(this);
    const auto button = [this](QWidget* group, const char* objectName, const QString& caption,
                               Glyph glyph) {
        // Buttons made through this helper are also registered with m_icons; one made without it
        // would miss the theme's icon.
        QToolButton* made = MakeToolbarButton(group, objectName, caption);
        m_icons.Add(*made, glyph);
        return made;
    };

    QWidget* addMovies = strip->AddGroup("AdvToolBar1", tr("Add movies"));
    m_addFile = button(addMovies, "GAddFile", tr("Add file"), Glyph::AddFile);
    m_addFolder = button(addMovies, "GAddFolder", tr("Add folder"), Glyph::AddFolder);

    QWidget* removal = strip->AddGroup("AdvToolBar2");
    m_delete = button(removal, "GDelete", tr("Delete"), Glyph::Delete);
    m_deleteAll = button(removal, "GDeleteAll", tr("Delete all"), Glyph::DeleteAll);
    // The list starts empty. FinishBatch enables Delete all once there are movies, and a click on
    // a selected row enables Delete.
    m_delete->setEnabled(false);
    m_deleteAll->setEnabled(false);

    QWidget* languages = strip->AddGroup("AdvToolBar3");
    auto* languageColumn = new QVBoxLayout;
    languageColumn->setContentsMargins(3, 3, 3, 0);
    languageColumn->setSpacing(2);
    // Shows the default codes only until SetLanguageDialog brings the saved ones.
    m_language = new QPushButton(
        LanguageCaption(LanguageCode::DefaultPrimary(), LanguageCode::DefaultSecondary()),
        languages);
    m_language->setObjectName("GLanguage");
    m_language->setMinimumWidth(182);
    m_allSubtitles = new QCheckBox(tr("Get all subtitles for this language(s)"), languages);
    m_allSubtitles->setObjectName("CAllSubtitles");
    languageColumn->addWidget(m_language);
    languageColumn->addWidget(m_allSubtitles);
    // AddGroup returns a widget with a row layout, so the button and the check box go in as a
    // column nested in that row.
    static_cast<QBoxLayout*>(languages->layout())->addLayout(languageColumn);

    QWidget* download = strip->AddGroup("AdvToolBar5");
    m_download = button(download, "GDownload", tr("Download Subtitles"), Glyph::Download);
    m_download->setEnabled(false);

    QWidget* about = strip->AddGroup("AdvToolBar4");
    m_services = button(about, "GServices", tr("Services"), Glyph::Services);
    m_about = button(about, "GAbout", tr("About"), Glyph::About);
    strip->EndGroups();
    return strip;
}

QWidget* TFMain::BuildInformationBar() {
    // Its ground is the window's, tinted yellow.
    const auto sheet = [](const QPalette& palette) {
        const QColor ground = palette.color(QPalette::Window);
        const QColor tint(0xff, 0xe0, 0x66);
        return "#W7InformationBar1 { background: " + Tinted(ground, tint, 0.16) +
               "; border-top: 1px solid " + Tinted(ground, tint, 0.45) + "; }";
    };
    auto* bar = new PaletteStyledFrame(sheet, this);
    bar->setObjectName("W7InformationBar1");
    bar->setFixedHeight(38);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(5, 3, 3, 3);
    row->setSpacing(6);

    m_tip = new QLabel(tr("Tip: Use drag & drop to add movie files and folders"), bar);
    m_tip->setObjectName("Label1");
    m_tip->setTextFormat(Qt::PlainText);
    row->addWidget(m_tip);

    m_progress = new QProgressBar(bar);
    m_progress->setObjectName("Progress");
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setFixedHeight(15);
    row->addWidget(m_progress, 1);

    m_stop = new QToolButton(bar);
    m_stop->setObjectName("GStop");
    m_icons.Add(*m_stop, Glyph::Stop);
    m_stop->setToolTip(tr("Stop"));
    m_stop->setFixedSize(31, 32);
    m_stop->setAutoRaise(true);
    m_stop->setEnabled(false);
    row->addWidget(m_stop);

    // In place of the tip once a service has told its downloads left.
    m_downloadsLeft = new QLabel(bar);
    m_downloadsLeft->setObjectName("LDownloadsLeft");
    m_downloadsLeft->setTextFormat(Qt::PlainText);
    m_downloadsLeft->setVisible(false);
    // Inserting at 1, 2 and 3 puts the texts before the progress bar: tip, downloads left, unread
    // containers, offer, progress, Stop. ShowBarTexts decides which of them are seen.
    row->insertWidget(1, m_downloadsLeft);

    // Also in place of the tip. Its line may be long: it takes what the bar can spare, and
    // its tooltip holds it whole.
    m_containersUnread = new QLabel(bar);
    m_containersUnread->setObjectName("LContainersUnread");
    m_containersUnread->setTextFormat(Qt::PlainText);
    m_containersUnread->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_containersUnread->setVisible(false);
    row->insertWidget(2, m_containersUnread, 1);

    m_sourcesGone = new SourcesGoneOffer(bar);
    row->insertWidget(3, m_sourcesGone, 1);
    return bar;
}

void TFMain::ConnectHandlers() {
    const auto clicks = [this](QAbstractButton* button, void (TFMain::*handler)()) {
        ConnectGuarded(button, &QAbstractButton::clicked, this, m_prompts,
                       [this, handler] { (this->*handler)(); });
    };
    clicks(m_addFile, &TFMain::GAddFileClick);
    clicks(m_addFolder, &TFMain::GAddFolderClick);
    clicks(m_delete, &TFMain::GDeleteClick);
    clicks(m_deleteAll, &TFMain::GDeleteAllClick);
    // Despite its name, this handler belongs to the language button.
    clicks(m_language, &TFMain::AdvGlowButton1Click);
    clicks(m_services, &TFMain::GServicesClick);
    clicks(m_download, &TFMain::GDownloadClick);
    clicks(m_stop, &TFMain::GStopClick);
    clicks(m_about, &TFMain::GAboutClick);
    ConnectGuarded(m_list, &MovieListView::Clicked, this, m_prompts, [this] { ListView1Click(); });
    ConnectGuarded(m_list, &MovieListView::DoubleClicked, this, m_prompts,
                   [this] { ListView1DblClick(); });
    ConnectGuarded(m_list, &MovieListView::FocusLeft, this, m_prompts, [this] { ListView1Exit(); });
    ConnectGuarded(m_list, &MovieListView::KeyReleased, this, m_prompts,
                   [this](int key) { ListView1KeyUp(key); });
    ConnectGuarded(m_list, &MovieListView::PathsDropped, this, m_prompts,
                   [this](const std::vector<std::string>& paths) { ListView1DragDrop(paths); });
    ConnectGuarded(m_sourcesGone, &SourcesGoneOffer::SwitchOnAccepted, this, m_prompts,
                   [this](const std::vector<const SourceDescription*>& sources) {
                       // Makes the Services dialog if it was not needed before, without showing it
                       // here.
                       ServicesDialog().SwitchOn(sources);
                   });
    ConnectGuarded(
        m_sourcesGone, &SourcesGoneOffer::PageAsked, this, m_prompts,
        [this](const QString& address) { m_prompts.OpenWithAssociatedProgram(QUrl(address)); });
    // The offer has hidden itself before it emits this, so the texts and the progress bar can take
    // their place back.
    connect(m_sourcesGone, &SourcesGoneOffer::Withdrawn, this, [this] { ShowBarTexts(false); });
}

// Must be called before LanguageDialog, which uses the maker. Until the dialog exists, the codes
// kept here are also what a run uses.
void TFMain::SetLanguageDialog(const LanguagePair& codes,
                               DialogMaker<TFLanguages, LanguagePair> make) {
    m_languageCodes = codes;
    m_makeLanguageDialog = std::move(make);
    ShowLanguageCodes(codes.primary, codes.secondary);
}

TFLanguages& TFMain::LanguageDialog() {
    if (!m_languageDialog) {
        m_languageDialog = m_makeLanguageDialog(m_languageCodes, this);
        // Connected as soon as the dialog is made, so that the button's caption follows each save.
        connect(m_languageDialog.get(), &TFLanguages::CodesSaved, this, &TFMain::ShowLanguageCodes);
    }
    return *m_languageDialog;
}

void TFMain::ShowLanguageCodes(const LanguageCode& primary, const LanguageCode& secondary) {
    m_language->setText(LanguageCaption(primary, secondary));
}

void TFMain::SetServicesDialog(const ServiceChoices& saved,
                               DialogMaker<TFServices, ServiceChoices> make) {
    m_savedChoices = saved;
    m_makeServicesDialog = std::move(make);
}

// Made once and then kept, so its choices last between openings. From then on Choices asks the
// dialog and no longer m_savedChoices.
TFServices& TFMain::ServicesDialog() {
    if (!m_servicesDialog) {
        m_servicesDialog = m_makeServicesDialog(m_savedChoices, this);
        connect(m_servicesDialog.get(), &TFServices::DownloadsLeftLearnt, this,
                &TFMain::ShowDownloadsLeft);
    }
    return *m_servicesDialog;
}

// A file without a known video extension is passed over without a word. The buttons do not change
// here; FinishBatch does that.
void TFMain::AddMovieFile(const std::string& path) {
    if (IsVideoFile(path))
        m_list->AddPaths({path});
}

void TFMain::AddMovieFolder(const std::filesystem::path& folder) {
    AddCollected([&folder](std::vector<std::string>& batch) { CollectMovieFolder(folder, batch); });
}

// Collects into a batch so that the list gets one addition. When `collect` throws, what it
// gathered up to then is still added, and the error goes on to the caller.
void TFMain::AddCollected(const std::function<void(std::vector<std::string>&)>& collect) {
    std::vector<std::string> batch;
    try {
        collect(batch);
    } catch (...) {
        m_list->AddPaths(std::move(batch));
        throw;
    }
    m_list->AddPaths(std::move(batch));
}

void TFMain::FinishBatch() {
    if (m_list->Model().Count() == 0)
        return;
    // Delete all stays off during a run and is set again by RunEnded. Download may be enabled even
    // then, because GDownloadClick returns at once while a run is under way.
    m_deleteAll->setEnabled(!m_run.IsRunning());
    m_download->setEnabled(true);
}

// Takes the same way as paths dropped on the list, so folders and files are treated alike in both.
void TFMain::OpenPaths(const QByteArrayList& paths) {
    std::vector<std::string> dropped;
    for (const QByteArray& path : paths)
        dropped.push_back(path.toStdString());
    RunGuarded(m_prompts, [&] { ListView1DragDrop(dropped); });
}

int TFMain::MovieCount() const {
    return m_list->Model().Count();
}

std::filesystem::path TFMain::MoviePath(int index) const {
    return std::string(m_list->Model().Path(index));
}

void TFMain::SetFound(int index, const QString& text, FoundImage image) {
    m_list->Model().SetFound(index, text, image);
}

// The dialog is the authority once it exists; before that nobody can have changed the choices read
// at the start.
ServiceChoices TFMain::Choices() const {
    return m_servicesDialog ? m_servicesDialog->Choices() : m_savedChoices;
}

// Copies everything the run needs out of the widgets on the window's thread, so that the run does
// not have to read them from its own.
RunSnapshot::Values TFMain::RunValues() const {
    RunSnapshot::Values values;
    const MovieListModel& movies = m_list->Model();
    values.movies.reserve(std::size_t(movies.Count()));
    for (int row = 0; row < movies.Count(); ++row)
        values.movies.emplace_back(movies.Path(row));
    if (m_languageDialog)
        values.languages = {m_languageDialog->PrimaryCode(), m_languageDialog->SecondaryCode()};
    else
        values.languages = {m_languageCodes.primary, m_languageCodes.secondary};
    values.allSubtitles = m_allSubtitles->isChecked();
    values.choices = Choices();
    // As the Services option chooses: off by default, so that the window asks as it always has.
    values.keepsWaits = values.choices.waitAfterNothingFound;
    return values;
}

int TFMain::RowOfRunMovie(int index) const {
    // The run counts movies by their place in its snapshot, while rows move when the user deletes
    // some. With the first of three rows gone, run movie 2 is found at row 1. Callers take a
    // negative row as a movie no longer listed and skip it.
    return m_list->Model().RowOf(m_run.Input().MoviePath(index).native());
}

void TFMain::MoviesStarting(int movieCount) {
    // A bar whose range is 0 to 0 would show Qt's busy animation instead of an empty bar.
    m_progress->setRange(0, std::max(movieCount, 1));
    m_progress->setValue(0);
    // Stop works from here on, not from the click on Download: until the run reports its movies it
    // stays off.
    m_stop->setEnabled(true);
}

void TFMain::FoundChanged(int index, const QString& text, bool found) {
    if (const int row = RowOfRunMovie(index); row >= 0)
        SetFound(row, text, found ? FoundImage::Found : FoundImage::NotFound);
}

void TFMain::MovieReported(int index, const MovieReport& report) {
    if (const int row = RowOfRunMovie(index); row >= 0)
        m_list->Model().SetFoundDetails(row, Translated(report.Text()));
}

void TFMain::MovieDone(int index) {
    // The index counts from 0, so after movie 0 of 3 the bar stands at 1 of 3, and after movie 2
    // it is full. It advances even when the movie has left the list.
    m_progress->setValue(index + 1);
    if (const int row = RowOfRunMovie(index); row >= 0)
        m_list->Select(row);
}

void TFMain::MoviesEnded() {
    m_stop->setEnabled(false);
}

void TFMain::LanguagesRefused() {
    m_prompts.Message(tr("Language code"), tr("Language codes must be 3 characters long!"),
                      MessageIcon::Error);
}

void TFMain::Notice(const Phrase& text, NoticeTone tone) {
    PromptNotices(m_prompts).Tell(text, tone);
}

void TFMain::ContainersUnread(const Phrase& text) {
    const QString line = Translated(text);
    m_containersUnread->setText(line);
    m_containersUnread->setToolTip(line);
    // Passes on whether an offer is showing, so a text that arrives beside one is kept and appears
    // when the offer goes.
    ShowBarTexts(m_sourcesGone->isVisible());
}

void TFMain::DownloadsLeft(const std::string& label, const DownloadQuota& quota) {
    // The run's report and the one from the Services dialog meet in ShowDownloadsLeft, so the
    // later one replaces the earlier.
    ShowDownloadsLeft(DownloadsLeftStatus(QString::fromStdString(label), quota));
}

void TFMain::Advice(const Phrase& text) {
    if (m_prompts.PlainQuestion(AdviceQuestion(text), MessageIcon::Information))
        GServicesClick();
}

// Puts the window back in order after a run, whether it failed, was stopped or finished. The error
// is shown before the offer, and RunFinished is emitted last, when the buttons are set.
void TFMain::RunEnded(const RunEnd& end) {
    // These indexes point into the snapshot of the ended run; left in place, they would withdraw
    // the wrong movies from the next one.
    m_runIndexes.clear();
    if (end.why == RunEnd::Why::Failed)
        m_prompts.StandardError(Translated(end.message));
    if (end.sourcesGone)
        OfferForSourcesGone(*end.sourcesGone);
    // Delete returns only if it was on before the run and a row is still selected, since the
    // selection may have changed or gone meanwhile.
    m_delete->setEnabled(m_deleteEnabledBeforeRun && m_list->HasSelection());
    m_deleteAll->setEnabled(m_list->Model().Count() > 0);
    // Reading and clearing in one step keeps the flag from stopping the next run at its start. The
    // close gets through closeEvent only when m_run no longer counts as running.
    if (m_closeWhenRunEnds.exchange(false))
        close();
    emit RunFinished();
}

void TFMain::GAddFileClick() {
    const QStringList chosen = m_prompts.OpenFileNames();
    if (chosen.isEmpty())
        return;
    std::vector<std::string> batch;
    QStringList lost;
    // A name that cannot be matched to a file does not hold up the others: the found ones are
    // added and the buttons set before one message lists all the lost names.
    for (const QString& name : chosen) {
        if (std::optional<std::string> path = ExistingPathBytes(name))
            batch.push_back(std::move(*path));
        else
            lost << name;
    }
    // Any chosen file is taken: the user picked it, so no extension filter applies.
    m_list->AddPaths(std::move(batch));
    FinishBatch();
    if (!lost.isEmpty())
        m_prompts.StandardError(tr("Cannot add \"%1\": no file on disk has the name that the file "
                                   "dialog gave. The dialog cannot give back a name in another "
                                   "encoding than the system's; add the folder that holds the "
                                   "file instead")
                                    .arg(lost.join("\", \"")));
}

void TFMain::GAddFolderClick() {
    const QString chosen = m_prompts.ExistingFolder(tr("Choose a movie folder"), m_lastFolder);
    if (chosen.isEmpty())
        return;
    // Remembered even if the folder then cannot be found on disk, so the next dialog opens where
    // the user last was.
    m_lastFolder = chosen;
    const std::optional<std::string> folder = ExistingPathBytes(chosen);
    if (!folder) {
        m_prompts.StandardError(
            tr("Cannot add \"%1\": no folder on disk has the name that the folder dialog gave")
                .arg(chosen));
        return;
    }
    AddMovieFolder(*folder);
    FinishBatch();
}

void TFMain::GDeleteClick() {
    // The path must be read before RemoveSelected, after which the row is gone. The run is told
    // first, so that it can leave the movie out.
    if (const std::optional<std::string> selected = m_list->SelectedPath())
        WithdrawFromRun(*selected);
    m_list->RemoveSelected();
    if (m_list->Model().Count() == 0)
        DisableListCommands();
    // Delete stays on when the list still has a selection after the removal, so several movies can
    // be deleted one after another.
    if (!m_list->HasSelection())
        m_delete->setEnabled(false);
}

void TFMain::GDeleteAllClick() {
    // Done before RemoveAll, because the paths come from the model that it empties.
    for (int row = 0; row < m_list->Model().Count(); ++row)
        WithdrawFromRun(std::string(m_list->Model().Path(row)));
    m_list->RemoveAll();
    DisableListCommands();
}

void TFMain::WithdrawFromRun(const std::string& path) {
    // Without a run there is no snapshot, and Input would dereference a null pointer.
    if (!m_run.IsRunning())
        return;
    // A movie added after the run began has no index and needs no withdrawal, since the run does
    // not know it.
    if (const auto found = m_runIndexes.find(path); found != m_runIndexes.end())
        m_run.Input().Withdraw(found->second);
}

void TFMain::DisableListCommands() {
    m_delete->setEnabled(false);
    m_deleteAll->setEnabled(false);
    m_download->setEnabled(false);
}

void TFMain::ShowCentredModal(QWidget& dialog) {
    // The size must be settled before the move, which depends on it. With the window's centre at
    // (500, 400) and a dialog of 200 by 100, whose own centre is (99, 49), the dialog goes to
    // (401, 351).
    dialog.adjustSize();
    dialog.move(frameGeometry().center() - dialog.rect().center());
    // Modal, but without a nested event loop: nothing happens after the dialog closes.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void TFMain::AdvGlowButton1Click() {
    ShowCentredModal(LanguageDialog());
}

void TFMain::GServicesClick() {
    ShowCentredModal(ServicesDialog());
}

void TFMain::ShowDownloadsLeft(const QString& text) {
    m_downloadsLeft->setText(text);
    ShowBarTexts(m_sourcesGone->isVisible());
}

void TFMain::OfferForSourcesGone(const RunEnd::SourcesGone& sources) {
    // The others go first: beside them the offer would widen the window.
    ShowBarTexts(true);
    m_sourcesGone->Offer(sources);
}

// Told about the offer by its caller instead of asking the widget, because OfferForSourcesGone
// calls this before the offer is visible. The tip shows only when neither of the other texts has
// been told; those two may stand side by side. The progress bar gives way to the offer as well.
void TFMain::ShowBarTexts(bool offering) {
    const bool downloadsLeftTold = !m_downloadsLeft->text().isEmpty();
    const bool containersUnreadTold = !m_containersUnread->text().isEmpty();
    m_tip->setVisible(!offering && !downloadsLeftTold && !containersUnreadTold);
    m_downloadsLeft->setVisible(!offering && downloadsLeftTold);
    m_containersUnread->setVisible(!offering && containersUnreadTold);
    m_progress->setVisible(!offering);
}

void TFMain::GDownloadClick() {
    if (m_run.IsRunning())
        return;
    // Noted before the button is switched off, as RunEnded needs the earlier state to decide
    // whether Delete comes back.
    m_deleteEnabledBeforeRun = m_delete->isEnabled();
    m_delete->setEnabled(false);
    m_deleteAll->setEnabled(false);
    // Cleared before the new run can read it; a Stop confirmed in the last run would otherwise end
    // this one at once.
    StopRequested = false;
    // If an offer was showing, its Withdrawn signal brings the progress bar back in time for the
    // run.
    m_sourcesGone->Withdraw();
    RunSnapshot::Values values = RunValues();
    // Filled before the values are moved into the snapshot, which leaves them without their
    // movies, and before the run starts, so that a deletion can be passed on from the first
    // moment.
    for (std::size_t index = 0; index < values.movies.size(); ++index)
        m_runIndexes.emplace(values.movies[index], static_cast<int>(index));
    // Either flag ends the run: a confirmed Stop sets the first, closing or destroying the window
    // sets the second.
    m_run.Start(std::make_unique<RunSnapshot>(
        std::move(values), [this] { return StopRequested || m_closeWhenRunEnds; }));
}

void TFMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_themeIconsShown)
        return;
    m_themeIconsShown = true;
    // A timer of zero runs when control returns to the event loop, so looking up the theme does
    // not hold up this event. The flag above keeps it to the first showing, and changeEvent looks
    // up nothing until it is set.
    QTimer::singleShot(0, this, [this] { m_icons.ShowThemeIcons(); });
}

void TFMain::changeEvent(QEvent* event) {
    // The style sheet pins the palette each widget had when it was polished: taken off, it
    // gives them back to the application's palette, and put back, it takes the new one.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        const QString sheet = styleSheet();
        setStyleSheet({});
        setStyleSheet(sheet);
    }
    // The frames' sheets hold colours worked out from the old palette, so they are built anew. The
    // search goes through all descendants and finds both the toolbar strip and the information
    // bar.
    if (event->type() == QEvent::PaletteChange) {
        for (PaletteStyledFrame* frame : findChildren<PaletteStyledFrame*>())
            frame->Restyle();
    }
    // Theme icons may differ between a light and a dark palette, so both kinds of change lead to a
    // new look-up, but not before the first one has been scheduled.
    if (m_themeIconsShown &&
        (event->type() == QEvent::ThemeChange || event->type() == QEvent::PaletteChange))
        m_icons.ShowThemeIcons();
    QMainWindow::changeEvent(event);
}

void TFMain::closeEvent(QCloseEvent* event) {
    // The run ends first, as at a confirmed Stop, and the window closes after it: what the run
    // still tells has a window to go to.
    if (m_run.IsRunning()) {
        // This flag does two things: the run's stop check answers yes from now on, and RunEnded
        // calls close again. Ignoring the event keeps the window open until then.
        m_closeWhenRunEnds = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TFMain::GStopClick() {
    if (!m_run.IsRunning())
        return;
    // Sets only the flag; the run ends when it next asks its stop check. A yes given after the run
    // has ended does not reach the next run, because GDownloadClick clears the flag.
    if (m_prompts.Question(tr("Stop"), tr("Are you sure you want to stop?"), MessageIcon::Warning))
        StopRequested = true;
}

void TFMain::GAboutClick() {
    QStringList lines = {tr("Download subtitles from:")};
    // Lists the whole catalogue, whichever sources are switched on.
    for (const SourceDescription* source : m_catalogue)
        lines << QString::fromStdString(source->label);
    lines << "" << tr("Author: %1").arg(SettingText(fixed::AboutAuthor))
          << tr("Version: %1").arg(SettingText(fixed::ProgramVersion))
          << tr("Licence: %1").arg(SettingText(fixed::AboutLicence))
          << SettingText(fixed::ProjectWebAddress);
    m_prompts.Message(tr("About"), lines.join('\n'), MessageIcon::Information);
}

void TFMain::ListView1Click() {
    // A selection made during a run does not switch the button on; RunEnded decides about it
    // afterwards.
    m_delete->setEnabled(m_list->HasSelection() && !m_run.IsRunning());
}

void TFMain::ListView1DblClick() {
    if (const std::optional<std::string> movie = m_list->SelectedPath())
        m_prompts.OpenWithAssociatedProgram(PathUrl(*movie));
}

// A QToolButton by default takes focus by the Tab key and not by a click, so pressing Delete with
// the mouse does not by itself take the focus from the list.
void TFMain::ListView1Exit() {
    m_delete->setEnabled(false);
}

void TFMain::ListView1KeyUp(int key) {
    // The key works during a run as well, when the button is off: GDeleteClick withdraws the movie
    // from the run before removing its row.
    if (key == Qt::Key_Delete && m_list->HasSelection())
        GDeleteClick();
}

void TFMain::ListView1DragDrop(const std::vector<std::string>& paths) {
    // A listing error leaves this handler at once: the items after that folder are not
    // looked at, and the batch is not finished.
    AddCollected([&paths](std::vector<std::string>& batch) { CollectMovies(paths, batch); });
    FinishBatch();
}

} // namespace lorvent
