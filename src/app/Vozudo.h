#pragma once

#include "FoundImages.h"
#include "run/DownloadRun.h"
#include "run/RunWindow.h"

#include <QByteArrayList>
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <string>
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
class TFServices;

// The main window: the toolbar strip, the movie list and the information bar with the
// progress bar, the Stop button and a tip, which gives way to the downloads a service has
// left once it has told them. A click on "Download Subtitles" runs a download over
// the list with the services given here.
//
// The window answers during a run (the run lets its messages through while requests wait):
// movies can be added, Delete and Delete all stay disabled, a second click on "Download
// Subtitles" does nothing, and closing the window stops the run as a confirmed Stop does and
// closes the window once the run has ended.
class TFMain : public QMainWindow, private RunWindow {
    Q_OBJECT
public:
    explicit TFMain(Prompts& prompts, DownloadServices services = {}, QWidget* parent = nullptr);
    ~TFMain() override;

    // The language dialog that the language button shows and whose edits hold the codes.
    // From now on the button shows the codes of the dialog, and those it saves.
    void SetLanguageDialog(TFLanguages* dialog);
    // The Services dialog that the Services button shows and whose saved choices runs use.
    void SetServicesDialog(TFServices* dialog);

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

    // What a download run works with.
    int MovieCount() const override;
    std::filesystem::path MoviePath(int index) const override;
    void SetFound(int index, const QString& text, FoundImage image) override;
    void SetFoundDetails(int index, const QString& details) override;
    void SelectMovie(int index) override;
    // Shows `text`, what a service told of its downloads left, in the information bar in
    // place of the tip.
    void ShowDownloadsLeft(const QString& text) override;
    QProgressBar& Progress() const { return *m_progress; }
    QToolButton& GStop() const { return *m_stop; }
    QCheckBox& CAllSubtitles() const { return *m_allSubtitles; }
    QPushButton& GLanguage() const { return *m_language; }
    MovieListView& ListView1() const { return *m_list; }
    bool StopRequested = false;

private:
    void SetProgressMaximum(int maximum) override;
    void SetProgressPosition(int position) override;
    void SetStopEnabled(bool enabled) override;
    bool IsStopRequested() const override { return StopRequested || m_closeWhenRunEnds; }
    void SetStopRequested(bool requested) override { StopRequested = requested; }
    LanguageCode PrimaryLanguage() const override;
    LanguageCode SecondaryLanguage() const override;
    bool AllSubtitles() const override;
    ServiceChoices Services() const override;
    void Repaint() override;
    void ProcessMessages() override;
    Prompts& WindowPrompts() override { return m_prompts; }
    void OpenServices() override;

    QWidget* BuildToolbarStrip();
    QWidget* BuildInformationBar();
    void ConnectHandlers();
    void ShowLanguageCodes(const LanguageCode& primary, const LanguageCode& secondary);
    // Delete, Delete all and Download Subtitles, for an empty list.
    void DisableListCommands();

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
    void ShowCentredModal(QWidget* dialog);
    void closeEvent(QCloseEvent* event) override;
    // Adds the video files of `folder` and the folders below it to `batch`.
    static void CollectMovieFolder(const std::filesystem::path& folder,
                                   std::vector<std::string>& batch);
    // Adds what `collect` puts into a batch to the list in one step, also what it had put
    // there when it raises an error.
    void AddCollected(const std::function<void(std::vector<std::string>&)>& collect);

    Prompts& m_prompts;
    TFLanguages* m_languageDialog = nullptr;
    TFServices* m_servicesDialog = nullptr;
    DownloadRun m_run;
    // Where the folder dialog opens: the folder last chosen there, at first the folder
    // that was current when the window was made.
    QString m_lastFolder;
    // The window was closed during a run.
    bool m_closeWhenRunEnds = false;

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
};

} // namespace lorvent
