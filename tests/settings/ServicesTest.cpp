/*
 * Operates the services dialog with keys, clicks and field values, against a fake keyring,
 * scripted prompts and a fake REST service. A save sends the choices to services.ini and the
 * password through AccountPasswords to the keyring, or to the session when there is none. A check
 * only talks to the service. Messages to the user collect in the prompts, where the tests read
 * them.
 */
#include "settings/Services.h"

#include "settings/AccountPasswords.h"
#include "settings/ServiceChoicesFile.h"
#include "support/FakeKeyring.h"
#include "support/FakeRestService.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace lorvent;
using namespace lorvent::test;

namespace {

class ServicesTest : public testing::Test {
protected:
    // Called by each test that needs the dialog rather than from a SetUp, so that the keyring and
    // the service can be prepared first. A failed ASSERT here leaves only this function, not the
    // test that called it.
    void Open() {
        rest::RestClientSettings rest;
        // Sends the dialog's REST requests to the fake service instead of the real one.
        rest.endpoint = service.Endpoint();
        dialog =
            std::make_unique<TFServices>(IniPath(), prompts, passwords, QuickHttpClient(), rest);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // The fixture does not create "cfg", so a save has to, and its absence shows that nothing was
    // written.
    QString IniPath() const {
        return QString::fromStdString((folder / "cfg" / "services.ini").string());
    }
    // Finds the button by its object name, which must therefore stay the same in the dialog.
    void Click(const char* objectName) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(objectName), Qt::LeftButton);
    }
    QStringList Shown() const {
        QStringList texts;
        for (const ShownMessage& message : prompts.shown)
            texts << message.text;
        return texts;
    }

    TempDir folder;
    ScriptedPrompts prompts;
    FakeKeyring keyring;
    AccountPasswords passwords{keyring, prompts};
    FakeRestService service;
    // Declared last so that it is destroyed first, before the prompts and passwords it was given.
    std::unique_ptr<TFServices> dialog;
};

} // namespace

TEST_F(ServicesTest, NothingConfiguredMeansTheDefaultsAndNoFile) {
    Open();
    EXPECT_EQ(dialog->Choices(), ServiceChoices());
    EXPECT_EQ(dialog->CProtocol().currentText(), "XML-RPC (opensubtitles.org)");
    EXPECT_TRUE(dialog->CAskSubDB().isChecked());
    // Escape closes the dialog without saving, which the missing folder below confirms.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder / "cfg"));
}

TEST_F(ServicesTest, SavedFromTheKeyboardTheChoicesGoToTheFileAndThePasswordToTheKeyring) {
    Open();
    // Protocol, key, username, password, SubDB: the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The key before this moved the protocol from XML-RPC to REST. Each key goes to the widget
    // that has the focus, so one Tab too many or too few would put every later text in the wrong
    // field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "my-api-key");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "ana");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "s3cret pass");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // SubDB starts out checked, so Space turns it off; Return then saves from the check box,
    // without a click on the button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_FALSE(dialog->isVisible());
    const ServiceChoices saved{OpenSubtitlesProtocol::Rest, "my-api-key", "ana", false, false};
    EXPECT_EQ(dialog->Choices(), saved);
    EXPECT_EQ(ReadServiceChoices(IniPath()), saved);
    EXPECT_EQ(keyring.passwords.at("ana"), "s3cret pass");
    EXPECT_EQ(ReadFile(folder / "cfg" / "services.ini").find("s3cret"), std::string::npos);
    EXPECT_TRUE(prompts.shown.isEmpty());

    // Opened again, it shows what was saved, and never the password.
    dialog->show();
    EXPECT_EQ(dialog->EApiKey().text(), "my-api-key");
    EXPECT_EQ(dialog->EUsername().text(), "ana");
    EXPECT_EQ(dialog->EPassword().text(), "");
    EXPECT_EQ(dialog->EPassword().echoMode(), QLineEdit::Password);
    // The empty field does not mean that the password is lost: it comes from the keyring, and the
    // next line shows that no one was asked.
    EXPECT_EQ(passwords.PasswordOf("ana"), "s3cret pass");
    EXPECT_TRUE(prompts.passwordQuestions.isEmpty());
}

TEST_F(ServicesTest, WithoutAKeyringThePasswordLivesForTheSessionOnly) {
    keyring.available = false;
    Open();
    // Index 1 is REST, which is not saved without an API key; hence the "k" below.
    dialog->CProtocol().setCurrentIndex(1);
    dialog->EApiKey().setText("k");
    dialog->EUsername().setText("ana");
    dialog->EPassword().setText("pw");
    Click("GSave");
    EXPECT_EQ(Shown(), QStringList{"No keyring is available: the password is kept only until "
                                   "Lorvent ends."});
    // With no keyring to read from, the answer can only come from the session, where the save put
    // it.
    EXPECT_EQ(passwords.PasswordOf("ana"), "pw");
    EXPECT_TRUE(prompts.passwordQuestions.isEmpty());
    EXPECT_EQ(ReadFile(folder / "cfg" / "services.ini").find("pw"), std::string::npos);
}

TEST_F(ServicesTest, APasswordNeverStoredIsAskedForOncePerSession) {
    keyring.available = false;
    EXPECT_EQ(passwords.PasswordOf("ana"), std::nullopt);
    prompts.passwordAnswers = {QString("typed")};
    EXPECT_EQ(passwords.PasswordOf("ana"), "typed");
    EXPECT_EQ(passwords.PasswordOf("ana"), "typed");
    // The unanswered first call and the answered second one each asked; the third did not. Here
    // the questions go through the same prompts that the dialog uses.
    EXPECT_EQ(prompts.passwordQuestions.size(), 2);
    keyring.available = true;
    keyring.passwords["bo"] = "kept";
    EXPECT_EQ(passwords.PasswordOf("bo"), "kept");
    EXPECT_EQ(prompts.passwordQuestions.size(), 2);
}

TEST_F(ServicesTest, RestWithoutAnApiKeyIsNotSaved) {
    Open();
    dialog->CProtocol().setCurrentIndex(1);
    Click("GSave");
    EXPECT_EQ(Shown(), QStringList{"OpenSubtitles over REST needs your API key."});
    EXPECT_TRUE(dialog->isVisible());
    // Choices gives what was last saved, not what the fields show: the box stands at REST, yet the
    // result is still the default.
    EXPECT_EQ(dialog->Choices(), ServiceChoices());
}

TEST_F(ServicesTest, CheckLogsInAndShowsTheDownloadsLeft) {
    service.AddAccount("ana", "secret");
    service.SetRemainingDownloads(17);
    Open();
    // The protocol is left at its default; the calls below show that the check goes over REST all
    // the same.
    dialog->EApiKey().setText(FakeRestService::ApiKey);
    dialog->EUsername().setText("ana");
    dialog->EPassword().setText("wrong");
    Click("GCheck");
    dialog->EPassword().setText("secret");
    Click("GCheck");
    EXPECT_EQ(Shown(), (QStringList{"Cannot login to OpenSubtitles!\nThe service refused the API "
                                    "key, the username or the password (HTTP/1.1 401 "
                                    "Unauthorized: Wrong username or password).",
                                    "OpenSubtitles accepts the account ana.\nDownloads left: 17 "
                                    "of 17."}));
    // The wrong password ends the first check after its login. The second logs in, asks for the
    // downloads left and logs out again, so four calls in all.
    EXPECT_EQ(service.ApiCalls(), (std::vector<std::string>{"POST /login", "POST /login",
                                                            "GET /infos/user", "DELETE /logout"}));
    // Checking saves nothing.
    EXPECT_FALSE(std::filesystem::exists(folder / "cfg"));
    // A password typed for a check goes to the service but is not stored, even when it is
    // accepted.
    EXPECT_TRUE(keyring.passwords.empty());
}
