#pragma once

#include "FoundImages.h"
#include "RunThread.h"
#include "ToolbarIcons.h"
#include "run/HistorySetup.h"
#include "run/RunListener.h"
#include "settings/FirstStartLanguages.h"
#include "settings/ServiceChoices.h"

#include <QByteArrayList>
#include <QMainWindow>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace lorvent {

class MovieListView;
class Prompts;
class TFLanguages;
class SourcesGoneOffer;
class TFServices;

// The main window: the toolbar strip, the movie list and the information bar with the
// progress bar, the Stop button and a tip, which gives way to the downloads a service has
// left once it has told them, and to why no container is read once a run has told it. A click on
// "Download Subtitles" runs a download over the list with the sources of the catalogue given here,
// on a thread of its own (RunThread): the run takes the list, the language dialog's codes, the
// check box and the Services dialog's choices as they stand at the click, and the window is its
// listener (the Found column, the progress bar, Stop and every message of the run).
//
// The window answers at once during a run: movies can be added, and are not part of it; the
// Delete key takes a movie off the list, and the run does not ask for it; the Delete and
// Delete all buttons stay disabled, a second click on "Download Subtitles" does nothing, and
// closing the window stops the run as a confirmed Stop does and closes the window once the run
// has ended.
class TFMain : public QMainWindow, private RunListener {
    Q_OBJECT
public:
    // Runs keep what they remember in `history`.
    TFMain(Prompts& prompts, const SourceCatalogue& catalogue, SourceEnvironment environment,
           HistorySetup history = {}, QWidget* parent = nullptr);
    ~TFMain() override;

    // The dialogs are made when they are first needed, not with the window.
    template <typename Dialog, typename Saved>
    using DialogMaker = std::function<std::unique_ptr<Dialog>(const Saved&, QWidget* parent)>;
    // The codes read from languages.ini at start, which the button shows and runs use, and
    // how the language dialog is made with them: when the language button is first clicked.
    // From then on its edits hold the codes, and the button shows those it saves.
    void SetLanguageDialog(const LanguagePair& codes, DialogMaker<TFLanguages, LanguagePair> make);
    // The choices read from services.ini at start, which runs use, and how the Services
    // dialog is made with them: when it is first shown. From then on runs use those it saves.
    void SetServicesDialog(const ServiceChoices& saved,
                           DialogMaker<TFServices, ServiceChoices> make);
    // The dialogs, made on the first call.
    TFLanguages& LanguageDialog();
    TFServices& ServicesDialog();

    // Adds `path` (the bytes that name the file) to the list when it is a video file that
    // is not listed yet; silent otherwise. Leaves the buttons alone: callers finish the
    // batch once at the end.
    void AddMovieFile(const std::string& path);
    // Adds the video files among the plain, non-hidden files of `folder` and of the folders
    // below it, in one step. A folder that cannot be listed raises FolderListingError: the
    // files of the folders listed until then are added, the remaining folders are not
    // listed. Leaves the buttons alone, as AddMovieFile does.
    void AddMovieFolder(const std::filesystem::path& folder);
    // Enables Delete all and Download Subtitles when the list holds an entry.
    void FinishBatch();
    // Adds files and folders given from outside the window (the command line) exactly as a
    // drop of `paths` on the list adds them, errors shown as a drop shows them.
    void OpenPaths(const QByteArrayList& paths);

    int MovieCount() const;
    // The exact bytes of the movie's path.
    std::filesystem::path MoviePath(int index) const;
    // From a click on "Download Subtitles" until the window has heard the run's end.
    bool IsRunning() const { return m_run.IsRunning(); }
    // Replaces the movie's Found cell as a whole with `text` and `image`.
    void SetFound(int index, const QString& text, FoundImage image);
    // Shows `text`, what a service told of its downloads left, in the information bar in
    // place of the tip.
    void ShowDownloadsLeft(const QString& text);
    // Offers in the information bar what can be done after a run whose every asked source was
    // gone (SourcesGoneOffer), in place of the tip, the downloads left and the progress bar.
    void OfferForSourcesGone(const RunEnd::SourcesGone& sources);
    QProgressBar& Progress() const { return *m_progress; }
    SourcesGoneOffer& SourcesGone() const { return *m_sourcesGone; }
    QToolButton& GStop() const { return *m_stop; }
    QCheckBox& CAllSubtitles() const { return *m_allSubtitles; }
    QPushButton& GLanguage() const { return *m_language; }
    MovieListView& ListView1() const { return *m_list; }
    // Set by a confirmed Stop, read by the run on its thread.
    std::atomic<bool> StopRequested = false;

signals:
    // The window has heard the end of a run and done what follows it.
    void RunFinished();

private:
    // What a run started now works on.
    RunSnapshot::Values RunValues() const;
    ServiceChoices Choices() const;
    // The row where the run's movie `index` stands now; -1 when it was taken off the list.
    int RowOfRunMovie(int index) const;
    // What a run tells.
    void MoviesStarting(int movieCount) override;
    void FoundChanged(int row, const QString& text, bool found) override;
    void MovieReported(int row, const MovieReport& report) override;
    void MovieDone(int row) override;
    void MoviesEnded() override;
    void LanguagesRefused() override;
    void Notice(const Phrase& text, NoticeTone tone) override;
    void ContainersUnread(const Phrase& text) override;
    void DownloadsLeft(const std::string& label, const DownloadQuota& quota) override;
    void Advice(const Phrase& text) override;
    void RunEnded(const RunEnd& end) override;

    QWidget* BuildToolbarStrip();
    QWidget* BuildInformationBar();
    void ConnectHandlers();
    void ShowLanguageCodes(const LanguageCode& primary, const LanguageCode& secondary);
    // Delete, Delete all and Download Subtitles, for an empty list.
    void DisableListCommands();
    // The run under way does not ask for the movie at `path`, which leaves the list.
    void WithdrawFromRun(const std::string& path);

    void GAddFileClick();
    void GAddFolderClick();
    void GDeleteClick();
    void GDeleteAllClick();
    void AdvGlowButton1Click();
    void GServicesClick();
    void GDownloadClick();
    void GStopClick();
    void GAboutClick();
    void ListView1Click();
    void ListView1DblClick();
    void ListView1Exit();
    void ListView1KeyUp(int key);
    void ListView1DragDrop(const std::vector<std::string>& paths);

    // Shows `dialog` over the middle of the window, modal to the whole program.
    void ShowCentredModal(QWidget& dialog);
    // The tip, or what runs told in its place (the downloads left, containers not read), in the
    // information bar; none while an offer after a run whose sources were gone stands there
    // (`offering`).
    void ShowBarTexts(bool offering);
    void closeEvent(QCloseEvent* event) override;
    // The icon theme is looked up once the window has shown, and again when the desktop's
    // theme or palette changes.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Adds what `collect` puts into a batch to the list in one step, also what it had put
    // there when it raises an error.
    void AddCollected(const std::function<void(std::vector<std::string>&)>& collect);

    Prompts& m_prompts;
    // The sources runs ask, which the About box names.
    const SourceCatalogue& m_catalogue;
    LanguagePair m_languageCodes;
    DialogMaker<TFLanguages, LanguagePair> m_makeLanguageDialog;
    std::unique_ptr<TFLanguages> m_languageDialog;
    ServiceChoices m_savedChoices;
    DialogMaker<TFServices, ServiceChoices> m_makeServicesDialog;
    std::unique_ptr<TFServices> m_servicesDialog;
    // Where the folder dialog opens: the folder last chosen there, at first the folder
    // that was current when the window was made.
    QString m_lastFolder;
    // The window was closed during a run: the run stops, and the window closes at its end.
    std::atomic<bool> m_closeWhenRunEnds = false;
    // Whether Delete was enabled when the run under way started.
    bool m_deleteEnabledBeforeRun = false;
    // The movies of the run under way, by path.
    std::unordered_map<std::string, int> m_runIndexes;

    ToolbarIcons m_icons;
    bool m_themeIconsShown = false;
    QToolButton* m_addFile = nullptr;
    QToolButton* m_addFolder = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_deleteAll = nullptr;
    QPushButton* m_language = nullptr;
    QCheckBox* m_allSubtitles = nullptr;
    QToolButton* m_services = nullptr;
    QToolButton* m_download = nullptr;
    QToolButton* m_about = nullptr;
    MovieListView* m_list = nullptr;
    QProgressBar* m_progress = nullptr;
    QToolButton* m_stop = nullptr;
    QLabel* m_tip = nullptr;
    QLabel* m_downloadsLeft = nullptr;
    SourcesGoneOffer* m_sourcesGone = nullptr;
    QLabel* m_containersUnread = nullptr;
    // Last: a run under way ends before what it tells of goes.
    RunThread m_run;
};

// The question after a run whose source gave `advice`: the advice, and whether to open the
// Services dialog.
QString AdviceQuestion(const Phrase& advice);

} // namespace lorvent
