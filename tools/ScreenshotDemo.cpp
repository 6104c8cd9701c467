// The real main window with a few movies in its list, for scripts/screenshot: movie files
// made in a temporary folder, added through AddMovieFile, and Found cells as a download run
// writes them, without a run against the real services. Given a view, it also shows the
// Services dialog on the page of OpenSubtitles with one protocol chosen ("services-xmlrpc",
// "services-rest") or on its first page ("services"), the window in a dark palette ("dark"), or
// the question a run asks after it met the advertisement of OpenSubtitles ("advertisement"), or
// the information bar's offer after a run whose every source was gone ("sources-gone").
#include "app/MovieListView.h"
#include "app/QtPrompts.h"
#include "app/StartedWindows.h"
#include "movies/MoviePath.h"
#include "opensubtitles/common/MembershipAdvertisement.h"
#include "settings/ServiceChoicesFile.h"
#include "settings/dialogs/SettingsPages.h"
#include "translations/Translators.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <map>

namespace {

// A keyring in memory: the demo touches no real one.
class DemoKeyring : public lorvent::Keyring {
public:
    std::optional<QString> ReadPassword(const QString& account) override {
        const auto found = m_passwords.find(account);
        return found == m_passwords.end() ? std::nullopt : std::optional(found->second);
    }
    void WritePassword(const QString& account, const QString& password) override {
        m_passwords[account] = password;
    }
    void DeletePassword(const QString& account) override { m_passwords.erase(account); }

private:
    std::map<QString, QString> m_passwords;
};

// A dark palette as a desktop's dark theme sets it.
QPalette DarkPalette() {
    const QColor ground(0x35, 0x35, 0x35), text(0xee, 0xee, 0xee);
    QPalette dark(text, ground, ground.lighter(130), ground.darker(150), ground.darker(120), text,
                  text, QColor(0x25, 0x25, 0x25), ground);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return dark;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // In the language the locale asks for, as the program starts.
    lorvent::InstallTranslators(application);
    const QString view = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (view == "dark")
        QApplication::setPalette(DarkPalette());
    QTemporaryDir folder;
    const QString movies = folder.path() + "/Movies";
    const char* names[] = {"Big Buck Bunny (2008).mkv", "Elephants Dream (2006).avi",
                           "Sintel (2010).mp4", "Tears of Steel (2012).mkv",
                           "Cosmos Laundromat (2015).mov"};
    DemoKeyring keyring;
    const QString servicesIni = folder.path() + "/services.ini";
    if (view == "services-rest") {
        lorvent::ServiceChoices choices;
        choices.sources["opensubtitles"] = {
            {"Protocol", "rest"}, {"ApiKey", "Xk7Qm2vR9tLp4Wz8Nc3Bh6Jd"}, {"Username", "ana"}};
        lorvent::WriteServiceChoices(servicesIni, choices, lorvent::AllSources());
        keyring.WritePassword("ana", "demo");
    }
    lorvent::QtPrompts prompts;
    lorvent::StartedWindows windows(prompts, {}, folder.path() + "/languages.ini",
                                    {servicesIni, &keyring});
    prompts.SetParent(&windows.FMain);
    QDir().mkpath(movies);
    for (const char* name : names) {
        QFile movie(movies + "/" + name);
        movie.open(QIODevice::WriteOnly); // an empty file is enough for its icon
        windows.FMain.AddMovieFile(lorvent::ExistingPathBytes(movie.fileName()).value());
    }
    windows.FMain.FinishBatch();
    windows.FMain.SetFound(0, " HRV (SubDB)", lorvent::FoundImage::Found);
    windows.FMain.SetFound(1, " ENG (opensubtitles)", lorvent::FoundImage::Found);
    windows.FMain.SetFound(2, " ", lorvent::FoundImage::NotFound);
    windows.FMain.Progress().setMaximum(windows.FMain.MovieCount());
    windows.FMain.Progress().setValue(3);
    windows.FMain.ListView1().Select(2);
    windows.FMain.show();
    if (view.startsWith("services"))
        windows.FServices().show();
    if (view.startsWith("services-")) {
        lorvent::TFServices& services = windows.FServices();
        services.findChild<lorvent::SettingsPages*>()->ShowPage(
            services.findChild<QWidget*>("SOpenSubtitles"));
    }
    if (view == "sources-gone") {
        const lorvent::SourceCatalogue sources = lorvent::AllSources();
        const auto named = [&sources](const char* name) {
            return *std::ranges::find(sources, name, &lorvent::SourceDescription::name);
        };
        windows.FMain.OfferForSourcesGone(
            {{named("subdb"), named("opensubtitles")}, {named("napiprojekt"), named("gestdown")}});
    }
    if (view == "advertisement")
        QTimer::singleShot(0, [&prompts] {
            prompts.PlainQuestion(lorvent::AdviceQuestion(lorvent::AdvertisementAdvice()),
                                  lorvent::MessageIcon::Information);
        });
    return application.exec();
}
