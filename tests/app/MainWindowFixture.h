#pragma once

#include "app/MovieListView.h"
#include "app/StartedWindows.h"
#include "run/AllSources.h"
#include "settings/ServiceChoicesFile.h"
#include "support/FakeKeyring.h"
#include "support/LoopbackServer.h"
#include "support/QtPath.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QMimeData>
#include <QTest>
#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace lorvent::test {

// The paths of `names` in `folder`, as the window holds them.
inline QStringList QPaths(const std::filesystem::path& folder,
                          std::initializer_list<const char*> names) {
    QStringList paths;
    for (const char* name : names)
        paths << QPath(folder / name);
    return paths;
}

// The program's two windows as at start-up, on scripted prompts, with languages.ini in a
// temporary folder; the main window is shown (offscreen) and active.
class MainWindowFixture : public testing::Test {
protected:
    // Starts with `languagesIni` as the content of languages.ini, or without the file.
    void Start(const std::optional<std::string>& languagesIni = std::nullopt) {
        if (languagesIni)
            WriteFile(IniPath(), *languagesIni);
        ServicesSetup setup{QString::fromStdString(ServicesIniPath()), &keyring};
        m_windows = std::make_unique<StartedWindows>(prompts, environment,
                                                     QString::fromStdString(IniPath()),
                                                     std::move(setup), catalogue, history);
        Main().show();
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }
    void SetUp() override { Start(); }

    std::string IniPath() const { return (folder / "languages.ini").string(); }
    std::string ServicesIniPath() const { return (folder / "config" / "services.ini").string(); }
    TFMain& Main() { return m_windows->FMain; }
    TFLanguages& Languages() { return m_windows->FLanguages(); }
    TFServices& Services() { return m_windows->FServices(); }
    MovieListView& List() { return Main().ListView1(); }

    template <typename Widget = QAbstractButton> Widget& Find(const char* objectName) {
        auto* found = Main().findChild<Widget*>(objectName);
        if (!found)
            found = Languages().findChild<Widget*>(objectName);
        if (!found)
            found = Services().findChild<Widget*>(objectName);
        if (!found)
            throw std::runtime_error(std::string("no widget named ") + objectName);
        return *found;
    }
    void Click(const char* objectName) { QTest::mouseClick(&Find(objectName), Qt::LeftButton); }
    // Clicks "Download Subtitles" and waits until the window has heard the run's end, answering
    // meanwhile as it does for its user.
    void Download() {
        Click("GDownload");
        WaitForTheRunsEnd();
    }
    void WaitForTheRunsEnd() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Main().IsRunning(); }, 120000));
    }
    bool Enabled(const char* objectName) { return Find<QWidget>(objectName).isEnabled(); }

    QStringList Captions() {
        QStringList captions;
        for (int i = 0; i < Main().MovieCount(); ++i)
            captions << List().Caption(i);
        return captions;
    }
    // A left click on entry `index`, or on the empty space below the entries for -1.
    void ClickEntry(int index) {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, EntryPoint(index));
    }
    QPoint EntryPoint(int index) {
        if (index < 0)
            return {10, List().viewport()->height() - 3};
        return List().visualRect(List().model()->index(index, 0)).center();
    }

    // Drags `dropped` over `target` and drops it there as the desktop does, offering a copy
    // or a move; returns the drop event for what the target made of it.
    struct DropResult {
        bool accepted;
        Qt::DropAction action;
    };
    DropResult DropOn(QWidget& target, const QMimeData& dropped) {
        const QPoint at = target.rect().center();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, offered, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        QDragMoveEvent move(at, offered, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &move);
        QDropEvent drop(at, offered, &dropped, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(&target, &drop);
        return {drop.isAccepted(), drop.dropAction()};
    }
    // Drops `items` on the list with a URI list that carries the exact bytes of their paths.
    DropResult Drop(std::initializer_list<std::filesystem::path> items) {
        QByteArray uris;
        for (const std::filesystem::path& item : items)
            uris += "file://" + QByteArray::fromStdString(item.native()).toPercentEncoding("/") +
                    "\r\n";
        QMimeData dropped;
        dropped.setData("text/uri-list", uris);
        return DropOn(*List().viewport(), dropped);
    }

    TempDir folder;
    ScriptedPrompts prompts;
    // Nothing listens behind these unless a test points them at its own servers.
    SourceEnvironment environment{QuickHttpClient(),
                                  {{"subdb", RefusingUrl()},
                                   {"opensubtitles.xml-rpc", RefusingUrl("/xml-rpc")},
                                   {"opensubtitles.rest", RefusingUrl("/api/v1")},
                                   {"subdl", RefusingUrl("/subdl")},
                                   {"subdl.download", RefusingUrl("/subdl-download")}}};
    // The sources the windows know.
    SourceCatalogue catalogue = AllSources();
    // Where the window's runs keep what they remember, and how they read containers.
    HistorySetup history = UsualHistory();
    // Writes services.ini as the Services dialog would save `choices`.
    void SaveServiceChoices(const ServiceChoices& choices) {
        WriteServiceChoices(QString::fromStdString(ServicesIniPath()), choices, catalogue);
    }
    // The Services dialog's keyring.
    FakeKeyring keyring;

private:
    std::unique_ptr<StartedWindows> m_windows;
};

} // namespace lorvent::test
