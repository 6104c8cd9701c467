// The real main window with a few movies in its list, for scripts/screenshot: movie files
// made in a temporary folder, added through AddMovieFile, and Found cells as a download run
// writes them, without a run against the real services.
#include "app/QtPrompts.h"
#include "app/StartedWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString movies = folder.path() + "/Movies";
    const char* names[] = {"Big Buck Bunny (2008).mkv", "Elephants Dream (2006).avi",
                           "Sintel (2010).mp4", "Tears of Steel (2012).mkv",
                           "Cosmos Laundromat (2015).mov"};
    lorvent::QtPrompts prompts;
    lorvent::StartedWindows windows(prompts, {}, folder.path() + "/languages.ini");
    prompts.SetParent(&windows.FMain);
    QDir().mkpath(movies);
    for (const char* name : names) {
        QFile movie(movies + "/" + name);
        movie.open(QIODevice::WriteOnly); // an empty file is enough for its icon
        windows.FMain.AddMovieFile(movie.fileName());
    }
    windows.FMain.FinishBatch();
    windows.FMain.SetFound(0, " HRV (SubDB)", lorvent::FoundImage::Found);
    windows.FMain.SetFound(1, " ENG (opensubtitles)", lorvent::FoundImage::Found);
    windows.FMain.SetFound(2, " ", lorvent::FoundImage::NotFound);
    windows.FMain.Progress().setMaximum(windows.FMain.MovieCount());
    windows.FMain.Progress().setValue(3);
    windows.FMain.SelectMovie(2);
    windows.FMain.show();
    return application.exec();
}
