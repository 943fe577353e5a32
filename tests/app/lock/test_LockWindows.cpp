/*
 * Drives the two lock windows against a PresetTestHost, which records each command sent with its
 * append flag, each disconnect and each prompt box. Each test shows a window and replaces the text
 * of its one edit through typeEntry. It then presses OK, Enter or Cancel and checks what was sent
 * and whether the window closed or the connection dropped. The unlock window's verdict is fed in
 * with setCheckResult after OK; with no verdict its check timer runs until it gives up on its own.
 */
#include "app/lock/Flockpassword.h"
#include "app/lock/Flocksetup.h"
#include "app/support/PresetTestHost.h"
#include "link/Commands.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Upper bound for every qWaitFor below, whose conditions are met later through timers or prompts;
// a window that never closes fails the test after three seconds instead of hanging it.
constexpr int kDeadlineMs = 3000;

// Each int is cut to uint8_t, so character literals and zeros mix in one list: bytes({'A', 0}) is
// the two bytes 65 and 0.
std::vector<uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (int v : values)
        out.push_back(uint8_t(v));
    return out;
}

// Types text into a freshly shown lock window's edit, replacing the selected entry.
void typeEntry(LockWindow& window, const QString& text)
{
    // Showing comes first so the window's own start text is in the edit; select all and Delete
    // then clear it, so the typed text replaces the "8359" or "****" shown rather than adding to
    // it.
    window.show();
    window.edName->selectAll();
    QTest::keyClick(window.edName, Qt::Key_Delete);
    QTest::keyClicks(window.edName, text);
}

} // namespace

// The cases show the edit upper-casing and keeping at most four characters, and the sent password
// as four bytes padded with zeros: "x" is X then three zeros, and "a1b2c" stops at A1B2.
TEST(LockWindows, EntriesAreUpperCasedAndPaddedWithZeroBytes)
{
    struct Case
    {
        QString typed;
        QString shown;
        std::vector<uint8_t> password;
    };
    const Case cases[] = {
        {QStringLiteral("abc"), QStringLiteral("ABC"), bytes({'A', 'B', 'C', 0})},
        {QStringLiteral("x"), QStringLiteral("X"), bytes({'X', 0, 0, 0})},
        {QString(), QString(), bytes({0, 0, 0, 0})},
        {QStringLiteral("a1b2c"), QStringLiteral("A1B2"), bytes({'A', '1', 'B', '2'})},
    };
    for (const Case& c : cases) {
        // A new host and window per case, so host.sent holds only this case's command.
        PresetTestHost host;
        TfmLockPassWord unlock(host, &host.window);
        typeEntry(unlock, c.typed);
        EXPECT_EQ(unlock.edName->text(), c.shown);
        QTest::keyClick(unlock.edName, Qt::Key_Return); // Enter is OK
        ASSERT_EQ(host.sent.size(), 1u) << c.typed.toStdString();
        EXPECT_EQ(host.sent[0].cmd.code, CM_MCS_PASS_SUBMIT::kCode);
        // The submit data is a leading 0 and then the four password bytes, so "abc" is sent as 0,
        // A, B, C, 0.
        std::vector<uint8_t> submitted = bytes({0});
        submitted.insert(submitted.end(), c.password.begin(), c.password.end());
        EXPECT_EQ(host.sent[0].cmd.data, submitted);
        EXPECT_TRUE(host.sent[0].append);
        unlock.close();
    }
}

TEST(LockWindows, LockSetupSendsTheNewPasswordThenDisconnects)
{
    PresetTestHost host;
    TfmLockSetup setup(host, &host.window);
    setup.show();
    EXPECT_EQ(setup.edName->text(), QStringLiteral("8359"));
    EXPECT_EQ(setup.edName->selectedText(), QStringLiteral("8359"));
    typeEntry(setup, QStringLiteral("ab1"));
    QTest::mouseClick(setup.btnOK, Qt::LeftButton);

    ASSERT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(host.sent[0].cmd.code, CM_MCS_SET_LOCK::kCode);
    EXPECT_EQ(host.sent[0].cmd.data, bytes({'A', 'B', '1', 0}));
    EXPECT_TRUE(host.sent[0].append);
    // The window is waited for until it closes, and only then is the single disconnect counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !setup.isVisible(); }, kDeadlineMs));
    EXPECT_EQ(host.disconnects, 1);
}

TEST(LockWindows, CancelInLockSetupSendsNothingAndKeepsTheConnection)
{
    PresetTestHost host;
    TfmLockSetup setup(host, &host.window);
    setup.show();
    QTest::mouseClick(setup.bnCancel, Qt::LeftButton);
    EXPECT_FALSE(setup.isVisible());
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.disconnects, 0);
    EXPECT_TRUE(host.online);
}

TEST(LockWindows, AWrongThenARightPasswordGoesOnWithTheConnection)
{
    PresetTestHost host;
    TfmLockPassWord unlock(host, &host.window);
    unlock.show();
    EXPECT_EQ(unlock.edName->text(), QStringLiteral("****"));
    typeEntry(unlock, QStringLiteral("bad1"));
    QTest::mouseClick(unlock.btnOK, Qt::LeftButton);
    unlock.setCheckResult(0); // the PASSWORD reply: wrong
    // The error box is waited for rather than checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.fakePrompts.boxes.empty(); }, kDeadlineMs));
    EXPECT_EQ(host.fakePrompts.boxes[0].text, QStringLiteral("Password Error!!"));
    EXPECT_TRUE(unlock.isVisible());
    // After a wrong password the edit is back to "****", all selected, so the next entry replaces
    // it.
    EXPECT_EQ(unlock.edName->text(), QStringLiteral("****"));
    EXPECT_EQ(unlock.edName->selectedText(), QStringLiteral("****"));

    typeEntry(unlock, QStringLiteral("8359"));
    QTest::mouseClick(unlock.btnOK, Qt::LeftButton);
    unlock.setCheckResult(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unlock.isVisible(); }, kDeadlineMs));
    // Both submits come first; only after the right verdict does the SAVE_FLAG request, with no
    // data, follow.
    ASSERT_EQ(host.codes(),
              (std::vector<int>{CM_MCS_PASS_SUBMIT::kCode, CM_MCS_PASS_SUBMIT::kCode, SAVE_FLAG}));
    EXPECT_FALSE(host.sent[2].append); // the start-up chain's own request, replaceable
    EXPECT_TRUE(host.sent[2].cmd.data.empty());
    EXPECT_EQ(host.fakePrompts.boxes.size(), 1u);
    EXPECT_EQ(host.disconnects, 0);
}

TEST(LockWindows, NoVerdictTimesOutAtTheFourthTickAndDisconnects)
{
    PresetTestHost host;
    TfmLockPassWord unlock(host, &host.window);
    typeEntry(unlock, QStringLiteral("8359"));
    QTest::mouseClick(unlock.btnOK, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unlock.isVisible(); }, kDeadlineMs));
    ASSERT_EQ(host.fakePrompts.boxes.size(), 1u);
    EXPECT_EQ(host.fakePrompts.boxes[0].text, QStringLiteral("Check Time Out!"));
    // The window gives up with the check count at four and closes itself.
    EXPECT_EQ(unlock.checkCount(), 4);
    EXPECT_EQ(host.disconnects, 1);
    EXPECT_EQ(host.codes(), std::vector<int>{CM_MCS_PASS_SUBMIT::kCode});
}

TEST(LockWindows, ClosingUnLockWhileWaitingLeavesTheConnectionAsItIs)
{
    PresetTestHost host;
    TfmLockPassWord unlock(host, &host.window);
    typeEntry(unlock, QStringLiteral("8359"));
    QTest::mouseClick(unlock.btnOK, Qt::LeftButton);
    unlock.close(); // the close box
    unlock.setCheckResult(1);
    // Nothing is left to tick: a later verdict can neither go on nor disconnect.
    EXPECT_FALSE(unlock.tmCheck->isActive());
    EXPECT_FALSE(unlock.tmCmd->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(host.codes(), std::vector<int>{CM_MCS_PASS_SUBMIT::kCode});
    EXPECT_EQ(host.disconnects, 0);
    EXPECT_TRUE(host.fakePrompts.boxes.empty());
}
