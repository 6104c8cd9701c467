#pragma once

#include "FoundImages.h"
#include "run/DownloadRun.h"
#include "run/RunWindow.h"

#include <QByteArrayList>
#include <QMainWindow>

class QCheckBox;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace lorvent {

class MovieListView;
class Prompts;
class TFLanguages;
class TFServices;

// The main window: the toolbar strip, the movie list and the information bar with the
// progress bar and the Stop button. A click on "Download Subtitles" runs a download over
// the list with the services given here.
class TFMain : public QMainWindow, private RunWindow {
    Q_OBJECT
public:
    explicit TFMain(Prompts& prompts, DownloadServices services = {}, QWidget* parent = nullptr);
    ~TFMain() override;

    // The language dialog that the language button shows and whose edits hold the codes.
    void SetLanguageDialog(TFLanguages* dialog);
    // The Services dialog that the Services button shows and whose saved choices runs use.
    void SetServicesDialog(TFServices* dialog);

    // Adds `path` to the list when it is a video file that is not listed yet; silent
    // otherwise. Leaves the buttons alone: callers finish the batch once at the end.
    void AddMovieFile(const QString& path);
    // Offers every plain, non-hidden file of `folder` and of the folders below it to
    // AddMovieFile, folder by folder. A folder that cannot be listed raises
    // FolderListingError: what was added until then stays, the remaining folders are not
    // listed. Leaves the buttons alone, as AddMovieFile does.
    void AddMovieFolder(const QString& folder);
    // Enables Delete all and Download Subtitles when the list holds an entry.
    void FinishBatch();
    // Adds files and folders given from outside the window (the command line) exactly as a
    // drop of `paths` on the list adds them, errors shown as a drop shows them.
    void OpenPaths(const QByteArrayList& paths);

    // What a download run works with.
    int MovieCount() const override;
    QString MovieCaption(int index) const override;
    void SetFound(int index, const QString& text, FoundImage image) override;
    void SelectMovie(int index) override;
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
    bool IsStopRequested() const override { return StopRequested; }
    void SetStopRequested(bool requested) override { StopRequested = requested; }
    QString PrimaryLanguage() const override;
    QString SecondaryLanguage() const override;
    bool AllSubtitles() const override;
    ServiceChoices Services() const override;
    std::optional<QString> OpenSubtitlesPassword(const QString& username) override;
    void Repaint() override;
    void ProcessMessages() override;
    Prompts& WindowPrompts() override { return m_prompts; }

    QWidget* BuildToolbarStrip();
    QWidget* BuildInformationBar();
    void ConnectHandlers();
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
    void ListView1DragDrop(const QStringList& paths);

    Prompts& m_prompts;
    TFLanguages* m_languageDialog = nullptr;
    TFServices* m_servicesDialog = nullptr;
    DownloadRun m_run;
    // Where the folder dialog opens: the folder last chosen there, at first the folder
    // that was current when the window was made.
    QString m_lastFolder;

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
};

} // namespace lorvent
