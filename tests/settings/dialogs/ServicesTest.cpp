/*
 * Exercises the services dialog from its controls through to the ini file, the keyring and the
 * services it calls. The fixture connects it to fakes: local servers answer the OpenSubtitles and
 * SubDL checks, a fake keyring holds passwords, and scripted prompts record messages, password
 * questions and opened pages. A test prepares accounts, files or stored passwords, calls Open,
 * works the controls by object name, then compares the saved choices, the recorded texts or the
 * requests received. Saving hides the dialog without destroying it, so several tests show it again
 * to see what it kept.
 */
#include "settings/dialogs/Services.h"

#include "run/AllSources.h"
#include "settings/AccountPasswords.h"
#include "settings/ServiceChoicesFile.h"
#include "settings/dialogs/SubtitleFilesBox.h"
#include "support/FakeKeyring.h"
#include "support/FakeRestService.h"
#include "support/FakeSubDLService.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "uisupport/DownloadsLeftText.h"
#include "uisupport/PromptedPassword.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>

using namespace lorvent;
using namespace lorvent::test;

namespace {

class ServicesTest : public testing::Test {
protected:
    // `catalogue` must outlive the dialog.
    void Open(const SourceCatalogue& catalogue = AllSources()) {
        // The endpoint names lead to the fakes, so checking OpenSubtitles or SubDL reaches a local
        // server.
        dialog = std::make_unique<TFServices>(
            IniPath(), prompts, passwords, catalogue,
            SourceEnvironment{QuickHttpClient(),
                              {{"opensubtitles.rest", service.Endpoint()},
                               {"subdl", subdlService.Endpoint()},
                               {"subdl.download", subdlService.DownloadEndpoint()}}});
        dialog->show();
        // Clicks and key presses need a window that is really on screen. A failed assertion here
        // leaves only Open; the test that called it goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // The "cfg" folder is not created by the fixture, so its absence after a test proves that
    // nothing was saved.
    QString IniPath() const {
        return QString::fromStdString((folder / "cfg" / "services.ini").string());
    }
    void Click(const char* objectName) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(objectName), Qt::LeftButton);
    }
    // Clicks the Check button `objectName` and waits until the check has shown what it learnt.
    void Check(const char* objectName) {
        Click(objectName);
        // The check finishes while events are being processed, and the wait returns as soon as it
        // does; the 60000 milliseconds are only the upper bound.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->IsChecking(); }, 60000));
    }
    QStringList Shown() const {
        QStringList texts;
        for (const ShownMessage& message : prompts.shown)
            texts << message.text;
        return texts;
    }

    // The service renews each day's downloads at midnight UTC; shown in local time.
    static QString NextUtcMidnight() {
        using namespace std::chrono;
        // system_clock counts from midnight UTC, so flooring to days gives the start of the
        // current UTC day: at 17:20 UTC that is 00:00 today, and one day more is the coming
        // midnight.
        return LocalTimeText(floor<days>(system_clock::now()) + days(1));
    }
    // Throws instead of returning null, so a renamed widget, or one of another type, fails the
    // test with its name rather than crashing it.
    template <typename Widget> Widget& Find(const char* objectName) const {
        auto* found = dialog->findChild<Widget*>(objectName);
        if (!found)
            throw std::runtime_error(std::string("no widget named ") + objectName);
        return *found;
    }
    QComboBox& Protocol() const { return Find<QComboBox>("COpenSubtitlesProtocol"); }
    QLineEdit& ApiKey() const { return Find<QLineEdit>("EOpenSubtitlesApiKey"); }
    QLineEdit& Username() const { return Find<QLineEdit>("EOpenSubtitlesUsername"); }
    QLineEdit& Password() const { return Find<QLineEdit>("EOpenSubtitlesPassword"); }
    QLabel& PasswordKept() const { return Find<QLabel>("LOpenSubtitlesPasswordKept"); }
    // OpenSubtitles over REST with `apiKey` and the account `username`.
    static ServiceChoices Rest(const std::string& apiKey, const std::string& username) {
        ServiceChoices choices;
        // Everything else stays at its default, so the result can be compared whole with what the
        // dialog saved. The password has no place here, as it never belongs to the choices.
        choices.sources["opensubtitles"] = {
            {"Protocol", "rest"}, {"ApiKey", apiKey}, {"Username", username}};
        return choices;
    }
    QListWidget& Pages() const { return Find<QListWidget>("LPages"); }
    // The list's entry of the page `title`: its text and its switch.
    QListWidgetItem& Entry(const QString& title) const {
        for (int row = 0; row < Pages().count(); ++row) {
            // An entry's text is the title, a line break and the state: "SubDB\nready" gives
            // "SubDB" here, and State takes the "ready" after the break.
            if (Pages().item(row)->text().section('\n', 0, 0) == title)
                return *Pages().item(row);
        }
        throw std::runtime_error("no page " + title.toStdString());
    }
    QString State(const QString& title) const { return Entry(title).text().section('\n', 1); }
    bool Enabled(const char* objectName) {
        return dialog->findChild<QWidget*>(objectName)->isEnabled();
    }

    TempDir folder;
    ScriptedPrompts prompts;
    FakeKeyring keyring;
    // Asks through `prompts`, so each password question shows up in its passwordQuestions and
    // takes its answer from passwordAnswers.
    PromptedPassword passwordQuestion{prompts};
    // Uses the two members above, which must therefore be declared before it.
    AccountPasswords passwords{keyring, passwordQuestion};
    FakeRestService service;
    FakeSubDLService subdlService;
    // Declared last so that it is destroyed first, while the prompts, passwords and fake services
    // it was given still exist.
    std::unique_ptr<TFServices> dialog;
};

} // namespace

TEST_F(ServicesTest, NothingConfiguredMeansTheDefaultsAndNoFile) {
    Open();
    EXPECT_EQ(dialog->Choices(), ServiceChoices());
    EXPECT_EQ(Protocol().currentText(), "XML-RPC (opensubtitles.org)");
    EXPECT_TRUE(Find<QCheckBox>("CSubDBAsk").isChecked());
    // Escape leaves the dialog without saving, so not even the folder of the file may appear.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder / "cfg"));
}

TEST_F(ServicesTest, SavedFromTheKeyboardTheChoicesGoToTheFileAndThePasswordToTheKeyring) {
    Open();
    // From the page list down to OpenSubtitles, then protocol, key, username, password: the
    // tab order.
    Pages().setFocus();
    // Each key goes to whichever widget has the focus, so a changed tab order would send the texts
    // to the wrong fields and fail the comparisons below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &Protocol());
    // Moves from XML-RPC to REST, which also enables the fields that the following Tabs must stop
    // at.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "my-api-key");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "ana");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "s3cret pass");
    // SubDB's switch in the list.
    Pages().setFocus();
    // Home selects the first entry, SubDB, and Space flips its switch; the checkbox on its page
    // has to follow.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(Find<QCheckBox>("CSubDBAsk").isChecked());
    // Return saves even with the focus in the page list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_FALSE(dialog->isVisible());
    ServiceChoices saved = Rest("my-api-key", "ana");
    saved.sources["subdb"] = {{"Ask", "false"}};
    EXPECT_EQ(dialog->Choices(), saved);
    EXPECT_EQ(ReadServiceChoices(IniPath(), AllSources()), saved);
    EXPECT_EQ(keyring.passwords.at("ana"), "s3cret pass");
    // The password may go to the keyring only, never into the file in plain text.
    EXPECT_EQ(ReadFile(folder / "cfg" / "services.ini").find("s3cret"), std::string::npos);
    EXPECT_TRUE(prompts.shown.isEmpty());

    // Opened again, it shows what was saved, and never the password.
    dialog->show();
    EXPECT_EQ(ApiKey().text(), "my-api-key");
    EXPECT_EQ(Username().text(), "ana");
    EXPECT_EQ(Password().text(), "");
    EXPECT_EQ(Password().echoMode(), QLineEdit::Password);
    // The stored password is found without a question, as the next line confirms.
    EXPECT_EQ(passwords.PasswordOf("ana"), "s3cret pass");
    EXPECT_TRUE(prompts.passwordQuestions.isEmpty());
}

TEST_F(ServicesTest, WithoutAKeyringThePasswordLivesForTheSessionOnly) {
    keyring.available = false;
    Open();
    // Index 0 is XML-RPC and index 1 is REST.
    Protocol().setCurrentIndex(1);
    ApiKey().setText("k");
    Username().setText("ana");
    Password().setText("pw");
    Click("GSave");
    EXPECT_EQ(Shown(), QStringList{"No keyring is available: the password is kept only until "
                                   "Lorvent ends."});
    // The password comes from memory now, since the keyring is unavailable, and still nobody is
    // asked for it.
    EXPECT_EQ(passwords.PasswordOf("ana"), "pw");
    EXPECT_TRUE(prompts.passwordQuestions.isEmpty());
    EXPECT_EQ(ReadFile(folder / "cfg" / "services.ini").find("pw"), std::string::npos);
}

TEST_F(ServicesTest, RestWithoutAnApiKeyIsNotSaved) {
    Open();
    Protocol().setCurrentIndex(1);
    Click("GSave");
    EXPECT_EQ(Shown(), QStringList{"OpenSubtitles over REST needs your API key."});
    EXPECT_TRUE(dialog->isVisible());
    // A refused save must leave the dialog's choices as they were, not half updated.
    EXPECT_EQ(dialog->Choices(), ServiceChoices());
}

TEST_F(ServicesTest, CheckLogsInAndShowsTheDownloadsLeft) {
    service.AddAccount("ana", "secret");
    service.SetRemainingDownloads(17);
    Open();
    QString learnt;
    QObject::connect(dialog.get(), &TFServices::DownloadsLeftLearnt,
                     [&](const QString& text) { learnt = text; });
    Protocol().setCurrentIndex(1);
    // The account below is checked twice, first with a wrong password and then with the right one,
    // so both outcomes appear in order.
    ApiKey().setText(FakeRestService::ApiKey);
    Username().setText("ana");
    Password().setText("wrong");
    Check("GCheckOpenSubtitles");
    Password().setText("secret");
    Check("GCheckOpenSubtitles");
    EXPECT_EQ(Shown(), (QStringList{"Cannot login to OpenSubtitles!\nThe service refused the API "
                                    "key, the username or the password (HTTP/1.1 401 "
                                    "Unauthorized: Wrong username or password).",
                                    "OpenSubtitles accepts the account ana.\n17 of 17 downloads "
                                    "left, renewed on " +
                                        NextUtcMidnight() + "."}));
    // The signal carries the same count as the message, but on one line headed by the service's
    // name.
    EXPECT_EQ(learnt,
              "OpenSubtitles: 17 of 17 downloads left, renewed on " + NextUtcMidnight() + ".");
    // The refused check ends after its login. The accepted one logs in, asks for the user's
    // downloads and logs out again, so a check leaves no session open: one call plus three makes
    // four.
    EXPECT_EQ(service.ApiCalls(), (std::vector<std::string>{"POST /login", "POST /login",
                                                            "GET /infos/user", "DELETE /logout"}));
    // Checking saves nothing.
    EXPECT_FALSE(std::filesystem::exists(folder / "cfg"));
    // The typed password is used for the check without being stored; only saving does that.
    EXPECT_TRUE(keyring.passwords.empty());
}

TEST_F(ServicesTest, SubDLsKeyIsCheckedAndSavedWithTheChoiceToSearchByName) {
    Open();
    EXPECT_TRUE(dialog->CSearchByName().isChecked());
    // Checked with the field empty, then with a wrong key, then with the right one; the three
    // messages below follow that order.
    Check("GCheckSubDL");
    Find<QLineEdit>("ESubDLApiKey").setText("not-the-key");
    Check("GCheckSubDL");
    Find<QLineEdit>("ESubDLApiKey").setText(FakeSubDLService::ApiKey);
    Check("GCheckSubDL");
    EXPECT_EQ(Shown(), QStringList({"Enter your SubDL API key to check it.",
                                    "Cannot login to SubDL!\nThe service refused the API key "
                                    "(HTTP/1.1 403 Forbidden: not_authorized).",
                                    "SubDL accepts the API key."}));

    // The key is made on SubDL's page, opened as every web page is.
    auto* keyPage = dialog->findChild<QLabel*>("LSubDLKeyPage");
    ASSERT_TRUE(keyPage->text().contains("href=\"https://subdl.com/panel/api\""));
    // The signal is emitted directly, which spares the test from finding the link's position
    // inside the label. The page is recorded in `prompts`, and no browser starts.
    Q_EMIT keyPage->linkActivated("https://subdl.com/panel/api");
    EXPECT_EQ(prompts.opened, QList<QUrl>{QUrl("https://subdl.com/panel/api")});

    QTest::mouseClick(&dialog->CSearchByName(), Qt::LeftButton);
    Click("GSave");
    // Only the switched-off search and the SubDL key differ from the defaults, so the comparison
    // also shows that saving changed nothing else.
    ServiceChoices saved;
    saved.searchByName = false;
    saved.sources["subdl"] = {{"ApiKey", FakeSubDLService::ApiKey}};
    EXPECT_EQ(ReadServiceChoices(IniPath(), AllSources()), saved);
}

TEST_F(ServicesTest, CheckWithTheKeyAloneSaysWhatAKeyWithoutAnAccountAllows) {
    Open();
    Protocol().setCurrentIndex(1);
    // With no username there is nothing to log in with, so the key is tried on a request that
    // needs no account: the calls expected below are for the formats, not for a login.
    ApiKey().setText("not-the-key");
    Check("GCheckOpenSubtitles");
    ApiKey().setText(FakeRestService::ApiKey);
    Check("GCheckOpenSubtitles");
    EXPECT_EQ(Shown(), (QStringList{"Cannot login to OpenSubtitles!\nThe service refused the API "
                                    "key (HTTP/1.1 403 Forbidden: You cannot consume this "
                                    "service).",
                                    "OpenSubtitles accepts the API key.\nWithout an account it "
                                    "allows 5 downloads a day from your address; for more, enter "
                                    "the username and password of a free account."}));
    EXPECT_EQ(service.ApiCalls(),
              (std::vector<std::string>{"GET /infos/formats", "GET /infos/formats"}));
    ApiKey().clear();
    Check("GCheckOpenSubtitles");
    EXPECT_EQ(Shown().back(), "Enter your OpenSubtitles API key to check it.");
    // Still the two calls from before: an empty key is answered by the dialog itself and sends
    // nothing.
    EXPECT_EQ(service.ApiCalls().size(), 2u);
}

// The fields of REST take input while REST is chosen; a key pasted under XML-RPC chooses REST.
TEST_F(ServicesTest, TheKeyAndAccountAreForRestAndAPastedKeyChoosesIt) {
    Open();
    // The paste shortcut and hasFocus both depend on the window being the active one, which being
    // visible does not guarantee.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    for (const char* field : {"EOpenSubtitlesApiKey", "EOpenSubtitlesUsername",
                              "EOpenSubtitlesPassword", "GCheckOpenSubtitles"})
        EXPECT_FALSE(Enabled(field)) << field;
    // Text with a space inside cannot be a key, so pasting it must change nothing.
    QGuiApplication::clipboard()->setText("two words");
    QTest::keyClick(dialog.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Protocol().currentText(), "XML-RPC (opensubtitles.org)");

    // The blanks and the line break around a copied key are dropped, leaving "pasted-k3y".
    QGuiApplication::clipboard()->setText("  pasted-k3y\n");
    QTest::keyClick(dialog.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Protocol().currentText(), "REST (opensubtitles.com)");
    EXPECT_EQ(ApiKey().text(), "pasted-k3y");
    EXPECT_TRUE(ApiKey().hasFocus());
    for (const char* field : {"EOpenSubtitlesApiKey", "EOpenSubtitlesUsername",
                              "EOpenSubtitlesPassword", "GCheckOpenSubtitles"})
        EXPECT_TRUE(Enabled(field)) << field;
    // The key alone is enough to save REST; the username and password may stay empty.
    Click("GSave");
    EXPECT_EQ(ReadServiceChoices(IniPath(), AllSources()).sources["opensubtitles"]["Protocol"],
              "rest");

    // The key's page opens with the desktop's browser.
    auto* keyPage = dialog->findChild<QLabel*>("LOpenSubtitlesKeyPage");
    const QString page = "https://www.opensubtitles.com/en/consumers";
    EXPECT_TRUE(keyPage->text().contains("href=\"" + page + "\""));
    emit keyPage->linkActivated(page);
    EXPECT_EQ(prompts.opened, QList<QUrl>{QUrl(page)});
}

TEST_F(ServicesTest, TheDialogSaysWhereThePasswordIsAndForgetsIt) {
    // The file and the keyring are filled before Open, so the dialog finds both the account and
    // its password when it appears.
    WriteServiceChoices(IniPath(), Rest("k", "ana"), AllSources());
    keyring.passwords["ana"] = "kept";
    Open();
    EXPECT_EQ(PasswordKept().text(), "A password is stored in the system keyring.");
    EXPECT_EQ(Password().placeholderText(), "kept in the system keyring");
    // Forgetting takes effect at once and does not wait for Save.
    Click("GForgetOpenSubtitlesPassword");
    EXPECT_TRUE(keyring.passwords.empty());
    EXPECT_EQ(PasswordKept().text(), "No password is stored.");
    EXPECT_FALSE(Enabled("GForgetOpenSubtitlesPassword"));

    // Where no keyring runs, the password lives for the session, and the dialog says so.
    keyring.available = false;
    Password().setText("typed");
    // The username is still "ana" from the file, so the typed password is kept for that account.
    Click("GSave");
    dialog->show();
    EXPECT_EQ(Password().placeholderText(), "kept until Lorvent ends: no keyring runs");
    EXPECT_EQ(PasswordKept().text(),
              "A password is kept for this session only, until Lorvent ends.");
    Click("GForgetOpenSubtitlesPassword");
    EXPECT_EQ(PasswordKept().text(), "No password is stored.");
    // The scripted answer gives no password. Had a forgotten one survived, PasswordOf would return
    // it instead of nullopt.
    prompts.passwordAnswers = {std::nullopt};
    EXPECT_EQ(passwords.PasswordOf("ana"), std::nullopt);
}

// A refused password is never sent again by itself: the next login asks, showing why.
TEST_F(ServicesTest, ARefusedPasswordIsAskedForAgainNeverResent) {
    service.AddAccount("ana", "secret");
    keyring.passwords["ana"] = "wrong";
    WriteServiceChoices(IniPath(), Rest(FakeRestService::ApiKey, "ana"), AllSources());
    Open();
    // One answer for three checks: the first uses the keyring's password, the second has to ask,
    // and the third must manage without asking.
    prompts.passwordAnswers = {QString("secret")};
    Check("GCheckOpenSubtitles");
    EXPECT_EQ(PasswordKept().text(),
              "The password in the system keyring was refused by OpenSubtitles; it is asked for "
              "at the next login.");
    Check("GCheckOpenSubtitles");
    Check("GCheckOpenSubtitles");
    const QString refusal = "The service refused the API key, the username or the password "
                            "(HTTP/1.1 401 Unauthorized: Wrong username or password).";
    // A single question in all, headed by the reason for the refusal so that the user knows why it
    // is asked.
    EXPECT_EQ(prompts.passwordQuestions,
              QStringList{refusal + "\nThe OpenSubtitles password of ana:"});
    std::vector<std::string> sent;
    for (const RecordedRequest& request : service.Requests()) {
        // Only login bodies are collected, in the order they were sent, because they show which
        // password each check used.
        if (request.target == "/api/v1/login")
            sent.push_back(request.body);
    }
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[0].find("\"wrong\""), std::string::npos);
    EXPECT_NE(sent[1].find("\"secret\""), std::string::npos);
    // The answer that was accepted is used again for the rest of the session.
    EXPECT_EQ(sent[2], sent[1]);
    // Answering the question does not overwrite the keyring, which still holds the refused
    // password.
    EXPECT_EQ(keyring.passwords.at("ana"), "wrong");
}

TEST_F(ServicesTest, TheSubtitleFileChoicesAreSavedAndShownAgain) {
    Open();
    // The reference stays usable after saving, since the dialog is only hidden then.
    SubtitleFilesBox& files = dialog->SubtitleFiles();
    files.CLanguageInNames().click();
    files.CSaveAsUtf8().click();
    // The entry is looked up by its text, so the test does not depend on the order of the list.
    files.CHearingImpaired().setCurrentIndex(files.CHearingImpaired().findText("avoid"));
    files.CMachineMade().click();
    // Off until ticked: the window installs and asks as before.
    EXPECT_FALSE(files.CCheckFit().isChecked());
    EXPECT_FALSE(files.CConvertFrameRates().isChecked());
    files.CCheckFit().click();
    files.CConvertFrameRates().click();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Starts from the defaults and sets just what was clicked above, so a choice that failed to
    // reach the file, or an unrelated one that changed, breaks the comparison.
    ServiceChoices saved;
    saved.languageInNames = true;
    saved.saveAsUtf8 = true;
    saved.hearingImpaired = HearingImpairedChoice::Avoid;
    saved.machineMadeAllowed = true;
    saved.checkFit = true;
    saved.convertFrameRates = true;
    EXPECT_EQ(ReadServiceChoices(IniPath(), AllSources()), saved);
    dialog->show();
    EXPECT_TRUE(files.CLanguageInNames().isChecked());
    EXPECT_TRUE(files.CCheckFit().isChecked());
    EXPECT_EQ(files.CHearingImpaired().currentText(), "avoid");
}

// A source described in a test alone gets its section, its Check and its place in the file
// like those of the program.
TEST_F(ServicesTest, TheSourcesThatNeedNoKeyAreOffUntilSwitchedOnAndSayWhatTheyAreFor) {
    Open();
    // Widget names are a letter for the kind of widget followed by the section and, for a field,
    // its name: "SGestdown" is the group box and "CGestdownAsk" the checkbox.
    for (const std::string section : {"Napiprojekt", "Gestdown"}) {
        QStringList texts;
        for (const QLabel* label : Find<QGroupBox>(("S" + section).c_str()).findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.join("\n").contains("no account or key")) << section;
        auto& ask = Find<QCheckBox>(("C" + section + "Ask").c_str());
        // Sources that need no key still have to be switched on by the user before they are asked.
        EXPECT_FALSE(ask.isChecked()) << section;
        ask.setChecked(true);
    }
    Click("GSave");
    const ServiceChoices saved = ReadServiceChoices(IniPath(), AllSources());
    // The choices are keyed by the source's lower-case name, not by the section name used for the
    // widgets.
    EXPECT_EQ(saved.sources.at("napiprojekt"), (SourceValues{{"Ask", "true"}}));
    EXPECT_EQ(saved.sources.at("gestdown"), (SourceValues{{"Ask", "true"}}));
}

TEST_F(ServicesTest, ASourceAddedFromItsDescriptionAloneHasItsSection) {
    // Stays empty until the check runs, so a check that never ran differs from one that was given
    // no values.
    std::optional<SourceValues> checked;
    // The dialog must build the whole section from this: a group box with the label as its title,
    // an edit for the key, a checkbox that starts ticked because its default is "true", and a
    // Check button.
    const SourceDescription described{
        .name = "testsource",
        .section = "TestSource",
        .label = "Test Source",
        .purpose = "Described by the test alone.",
        .searchesBy = {SearchKey::ReleaseName},
        .fields = {{"ApiKey", "&Test key:", SourceField::Kind::Key},
                   {"Ask", "Ask Test Source", SourceField::Kind::Flag, "true"}},
        .askField = "Ask",
        .make = nullptr, // never in a run here
        .check = [&checked](const SourceValues& values, SourceEnvironment&) {
            // Keeps a copy of the values so the test can see exactly what the dialog handed over.
            checked = values;
            return SourceCheck{"Test Source accepts the key " + values.at("ApiKey") + "."};
        }};
    SourceCatalogue catalogue = AllSources();
    // The catalogue holds a pointer, not a copy, so the description has to exist for as long as
    // the catalogue is used.
    catalogue.push_back(&described);
    Open(catalogue);
    EXPECT_EQ(Find<QGroupBox>("STestSource").title(), "Test Source");
    EXPECT_TRUE(Find<QCheckBox>("CTestSourceAsk").isChecked());

    Find<QLineEdit>("ETestSourceApiKey").setText("k-123");
    Find<QCheckBox>("CTestSourceAsk").setChecked(false);
    Check("GCheckTestSource");
    // The check receives what the controls hold now, although nothing has been saved yet; a flag
    // arrives as the text "true" or "false".
    EXPECT_EQ(checked, (SourceValues{{"ApiKey", "k-123"}, {"Ask", "false"}}));
    EXPECT_EQ(Shown(), QStringList{"Test Source accepts the key k-123."});

    Click("GSave");
    const SourceValues saved{{"ApiKey", "k-123"}, {"Ask", "false"}};
    EXPECT_EQ(dialog->Choices().sources.at("testsource"), saved);
    // The file's section takes the description's section name, and the keys follow the order of
    // its fields.
    EXPECT_NE(
        ReadFile(folder / "cfg" / "services.ini").find("[TestSource]\nApiKey=k-123\nAsk=false\n"),
        std::string::npos);
    // Read with the extended catalogue, the one that knows the added source.
    EXPECT_EQ(ReadServiceChoices(IniPath(), catalogue), dialog->Choices());
}

// Each source is listed with its switch and its state, from what its page holds and what its
// Check learnt.
TEST_F(ServicesTest, TheListTellsEachSourcesState) {
    Open();
    EXPECT_EQ(State("SubDB"), "ready");
    // Ready without a key because XML-RPC is chosen; after the switch to REST further down, the
    // same entry needs one.
    EXPECT_EQ(State("OpenSubtitles"), "ready");
    EXPECT_EQ(State("Napiprojekt"), "off");
    EXPECT_EQ(State("SubDL"), "needs a key");
    EXPECT_EQ(Entry("SubDB").checkState(), Qt::Checked);
    EXPECT_EQ(Entry("Napiprojekt").checkState(), Qt::Unchecked);
    // Sources always asked have no switch.
    EXPECT_FALSE(Entry("OpenSubtitles").flags() & Qt::ItemIsUserCheckable);

    // The checkbox on the page and the switch in the list mirror each other: this changes the page
    // and looks at the list, and the Napiprojekt lines go the other way.
    Find<QCheckBox>("CSubDBAsk").setChecked(false);
    EXPECT_EQ(State("SubDB"), "off");
    EXPECT_EQ(Entry("SubDB").checkState(), Qt::Unchecked);
    Entry("Napiprojekt").setCheckState(Qt::Checked);
    EXPECT_TRUE(Find<QCheckBox>("CNapiprojektAsk").isChecked());
    EXPECT_EQ(State("Napiprojekt"), "ready");
    Protocol().setCurrentIndex(1);
    EXPECT_EQ(State("OpenSubtitles"), "needs a key");

    // A refusal holds for the key refused; another is ready until checked.
    Find<QLineEdit>("ESubDLApiKey").setText("not-the-key");
    Check("GCheckSubDL");
    // The C locale keeps the month's name independent of the language of the machine running the
    // test.
    const QString today = QLocale::c().toString(QDate::currentDate(), "d MMM");
    EXPECT_EQ(State("SubDL"), "refused the key on " + today);
    Find<QLineEdit>("ESubDLApiKey").setText(FakeSubDLService::ApiKey);
    EXPECT_EQ(State("SubDL"), "ready");
    // Typing the refused key again brings its refusal back without a new check, so the result is
    // remembered together with the key.
    Find<QLineEdit>("ESubDLApiKey").setText("not-the-key");
    EXPECT_EQ(State("SubDL"), "refused the key on " + today);
    Find<QLineEdit>("ESubDLApiKey").setText(FakeSubDLService::ApiKey);
    // Accepting this key replaces the remembered refusal, which is why the old key below counts as
    // unchecked and shows "ready" again.
    Check("GCheckSubDL");
    Find<QLineEdit>("ESubDLApiKey").setText("not-the-key");
    EXPECT_EQ(State("SubDL"), "ready");
}

// On a 1280x720 screen the whole dialog shows below a title bar, each page without scrolling,
// and the keyboard reaches every control: the arrow keys choose a page in the list, and Tab
// goes through every control of the page shown and the dialog's buttons.
TEST_F(ServicesTest, TheDialogFitsALaptopScreenAndTheKeyboardReachesEveryControl) {
    // The limits below are written for this size, so on any other screen the test stops here
    // instead of giving a misleading result.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 720));
    Open();
    // Height set aside for a title bar on top of the measured frame, which leaves the dialog at
    // most 680 of the 720 pixels.
    constexpr int TitleBar = 40;
    EXPECT_LE(dialog->frameGeometry().width(), 1280);
    EXPECT_LE(dialog->frameGeometry().height() + TitleBar, 720);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(dialog->frameGeometry()));

    // Every page but the first is reached from the list with the arrow keys.
    Pages().setFocus();
    // Starts from the first row whatever was selected before, so that each Down moves on by
    // exactly one page.
    QTest::keyClick(&Pages(), Qt::Key_Home);
    for (int row = 0; row < Pages().count(); ++row) {
        if (row > 0)
            QTest::keyClick(&Pages(), Qt::Key_Down);
        const QString page = Pages().item(row)->text().section('\n', 0, 0);
        ASSERT_EQ(Pages().currentRow(), row);
        // Gathered anew for each page, because the visible and enabled controls change with it.
        // Only those that accept Tab count; the others could never be reached that way.
        std::set<QWidget*> controls;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->isEnabled() &&
                (widget->focusPolicy() & Qt::TabFocus))
                controls.insert(widget);
        }
        // visibleRegion is given in the control's own coordinates and clipped by its parents, so
        // it equals the full rectangle only when no part is hidden.
        for (QWidget* control : controls) {
            // Shown whole, not cut off by the dialog or a scrolled page.
            EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect())
                << page.toStdString() << " " << control->objectName().toStdString();
        }
        // Saving and cancelling must be possible from every page, not just from one.
        for (const char* button : {"GSave", "GCancel"})
            EXPECT_TRUE(controls.count(&Find<QWidget>(button))) << button;
        std::set<QWidget*> reached;
        // The focused widget is noted before each Tab, so the starting point counts too. Going
        // round about twice leaves room for stops outside the set: 10 controls give 22 presses.
        // The fixed count also ends the loop if the focus gets stuck.
        for (std::size_t tab = 0; tab < 2 * controls.size() + 2; ++tab) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (QWidget* control : controls)
            EXPECT_TRUE(reached.count(control))
                << page.toStdString() << ": Tab never reaches "
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        // Tab may have stopped on any control, and the next Down has to reach the list to change
        // the page.
        Pages().setFocus();
    }
}
