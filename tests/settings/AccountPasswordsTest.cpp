/*
 * Drives AccountPasswords with a fake keyring and scripted answers, and checks where each password
 * comes from. PasswordOf returns what the keyring holds without a question; otherwise it asks, and
 * an answer is held for the session. Refused and Store change whether the keyring is believed, and
 * Where reports the outcome. The tests alter the fakes between calls, so the order of the lines in
 * a test matters.
 */
#include "settings/AccountPasswords.h"

#include "support/FakeKeyring.h"
#include "support/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace lorvent;
using namespace lorvent::test;

namespace {

// Answers with the queued passwords (none when none is left) and keeps every question.
class QueuedAnswers : public PasswordQuestion {
public:
    // The question is recorded before the answers are looked at, so one that gets no answer counts
    // too.
    std::optional<QString> AskPassword(const QString& text) override {
        asked.append(text);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }

    QStringList answers;
    QStringList asked;
};

class AccountPasswordsTest : public testing::Test {
protected:
    FakeKeyring keyring;
    QueuedAnswers question;
    AccountPasswords passwords{keyring, question};
};

} // namespace

TEST_F(AccountPasswordsTest, APasswordNeverStoredIsAskedForOncePerSession) {
    keyring.available = false;
    EXPECT_EQ(passwords.PasswordOf("ana"), std::nullopt);
    question.answers = {"typed"};
    EXPECT_EQ(passwords.PasswordOf("ana"), "typed");
    EXPECT_EQ(passwords.PasswordOf("ana"), "typed");
    // Three calls make two questions: the first got no answer, which is not remembered, the second
    // was answered, and the third used that answer.
    EXPECT_EQ(question.asked, QStringList(2, "The OpenSubtitles password of ana:"));
    EXPECT_EQ(passwords.Where("ana"), PasswordPlace::Session);
    keyring.available = true;
    keyring.passwords["bo"] = "kept";
    EXPECT_EQ(passwords.PasswordOf("bo"), "kept");
    EXPECT_EQ(question.asked.size(), 2);
}

TEST_F(AccountPasswordsTest, ARefusedPasswordIsAskedForWithTheCauseAndNotReadFromTheKeyringAgain) {
    keyring.passwords["ana"] = "wrong";
    EXPECT_EQ(passwords.PasswordOf("ana"), "wrong");
    passwords.Refused("ana", "The service refused the password.");
    EXPECT_EQ(passwords.Where("ana"), PasswordPlace::RefusedInKeyring);

    question.answers = {"right"};
    EXPECT_EQ(passwords.PasswordOf("ana"), "right");
    EXPECT_EQ(question.asked, QStringList{"The service refused the password.\n"
                                          "The OpenSubtitles password of ana:"});
    // The answer typed after the refusal does not overwrite the keyring; that takes a call of
    // Store.
    EXPECT_EQ(keyring.passwords.at("ana"), "wrong");

    // A password the user gives anew goes to the keyring, which is believed again.
    EXPECT_TRUE(passwords.Store("ana", "new"));
    EXPECT_EQ(keyring.passwords.at("ana"), "new");
    EXPECT_EQ(passwords.Where("ana"), PasswordPlace::Keyring);
}
