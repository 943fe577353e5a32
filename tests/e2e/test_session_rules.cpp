// Rules that keep one session's leftovers out of the next, and replies that must change
// nothing: what a user would never see working, only failing.
#include "PresetE2e.h"
#include "app/pages/MainWidgets.h"
#include "app/session/UnitSession.h"

#include "app/lock/Flockpassword.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

namespace {

class SessionRules : public PresetE2e
{
protected:
    void waitAWhile(int ms)
    {
        WaitUntil([] { return false; }, ms);
    }
};

TEST_F(SessionRules, AConnectDiscardsAStoreLeftPendingOffLine)
{
    UnitOnPty& unit = addUnit();
    window->session().pending.set(PendingOperation::Store); // a store started without a unit
    connectAndLoad(unit);
    auto* gain = window->findControl<QSlider>(QStringLiteral("tbInAGain"));
    ASSERT_NE(gain, nullptr);
    gain->setValue(gain->value() - 3);
    ASSERT_TRUE(WaitUntil([&] { return unit.countOf(CM_MCS_GAIN::kCode) == 1; }));
    waitAWhile(200);
    EXPECT_EQ(unit.countOf(STORE_PRESET), 0) << "the acknowledged edit stored a preset";
}

TEST_F(SessionRules, AConnectStopsTheOffLineTimerOfTheSessionBefore)
{
    UnitOnPty& unit = addUnit();
    window->unitSession().offLineTimer()->start(); // as a rejected unit leaves it
    connectAndLoad(unit);
    waitAWhile(window->unitSession().offLineTimer()->interval() + 200);
    EXPECT_TRUE(window->isOnLine());
}

TEST_F(SessionRules, ALateIdTypeWhileOnLineStartsNoSecondHandshake)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    unit.write(UnitFrame(1, REPLY_ID_TYPE));
    ASSERT_TRUE(WaitUntil([&] { return logCount(QStringLiteral("ID TYPE")) == 2; }));
    waitAWhile(200);
    EXPECT_EQ(unit.countOf(VERSION), 1);
    EXPECT_TRUE(window->isOnLine());
}

TEST_F(SessionRules, APasswordReplyForAnotherPasswordIsIgnored)
{
    UnitSettings settings;
    settings.password = "AB12";
    UnitOnPty& unit = addUnit(settings);
    TfmLockPassWord& unlock = *presets.fmLockPassWord;
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return unlock.isVisible(); }));
    const int saveFlags = unit.countOf(SAVE_FLAG);
    unit.write(UnitFrame(1, REPLY_PASSWORD, {1, 1})); // "accepted", but not the lock's
    ASSERT_TRUE(WaitUntil([&] { return logCount(QStringLiteral("PASSWORD")) == 1; }));
    waitAWhile(200);
    EXPECT_TRUE(unlock.isVisible());
    EXPECT_EQ(unit.countOf(SAVE_FLAG), saveFlags);
}

// Going off-line just after a locked unit answered must not open the UnLock window for a
// unit that is no longer connected.
TEST_F(SessionRules, NoUnlockWindowAfterDisconnectingFromALockedUnit)
{
    UnitSettings settings;
    settings.password = "AB12";
    UnitOnPty& unit = addUnit(settings);
    QObject::connect(window->widgets().Memo, &QPlainTextEdit::textChanged, window.get(), [this] {
        if (window->widgets().Memo->toPlainText().endsWith(QStringLiteral("LOCK PARAM")))
            QTimer::singleShot(0, window.get(), [this] {
                if (window->isOnLine())
                    window->widgets().bnConnect->click();
            });
    });
    connectTo(unit);
    ASSERT_TRUE(WaitUntil(
        [&] { return !window->isOnLine() && logCount(QStringLiteral("LOCK PARAM")) == 1; }));
    waitAWhile(300);
    EXPECT_FALSE(presets.fmLockPassWord->isVisible());
}

// A unit that falls silent in the middle of the start-up chain: the user is told what
// stopped and why, not left with an "OffLine" and old values.
TEST_F(SessionRules, AChainCutShortByASilentUnitSaysWhatStopped)
{
    UnitOnPty& unit = addUnit();
    unit.setAnswer([](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        return request.code == PRESET_NAME ? std::optional<Bytes>(Bytes{}) : std::nullopt;
    });
    window->session().times = ShortTimes();
    window->session().times.scanWait = 150;
    window->session().times.replyWait = 150;
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return window->link() == nullptr; }, 5000));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].startsWith(
        QStringLiteral("Reading the unit's settings stopped: the unit stopped answering.")))
        << prompts.boxes[0].toStdString();
}

// Help > Save Session Trace...: every frame of the sessions of this run, both directions,
// in hex and in words, across a reconnection.
TEST_F(SessionRules, TheSessionTraceHoldsBothDirectionsOfEverySession)
{
    QTemporaryDir dir;
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    window->widgets().bnConnect->click();
    connectAndLoad(unit);
    const QString path = dir.filePath(QStringLiteral("trace.txt"));
    prompts.files = {path};
    window->widgets().SaveTrace->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_EQ(text.count(QStringLiteral("out: 10 02 00 01 01 10 10 03 11 | ID_TYPE\n")), 2);
    EXPECT_EQ(text.count(QStringLiteral(" | ID TYPE\n")), 2);
    EXPECT_EQ(text.count(QStringLiteral(" | RELEASE\n")), 1);
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral(" in: [^|]+ \\| PRESET DATA 4 "))), 2);
    EXPECT_TRUE(prompts.boxes.back().contains(path)) << prompts.boxes.back().toStdString();
}

// The keyboard reaches the unit too: Ctrl+K connects and disconnects, and the menu entry
// and the tool-bar button say what the next click does.
TEST_F(SessionRules, CtrlKConnectsAndDisconnectsAndTheEntriesSayWhatTheyDo)
{
    UnitOnPty& unit = addUnit();
    window->setSelectedComPort(unit.path());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(window->widgets().ConnectItem->text(), QStringLiteral("&Connect"));
    EXPECT_EQ(window->widgets().bnConnect->toolTip(), QStringLiteral("Connect to the unit"));
    chunksBeforeConnect = logCount(QStringLiteral("PRESET DATA"));
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(waitForChainEnd());
    EXPECT_EQ(window->widgets().ConnectItem->text(), QStringLiteral("&Disconnect"));
    EXPECT_EQ(window->widgets().bnConnect->toolTip(), QStringLiteral("Disconnect from the unit"));
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    EXPECT_EQ(window->widgets().ConnectItem->text(), QStringLiteral("&Connect"));
}

// Going off-line, or closing the program, while a request waits for its answer and more
// are queued: the unit still hears the release, and nothing after it.
TEST_F(SessionRules, LeavingABusyLineStillReleasesTheUnitLast)
{
    for (const bool closeProgram : {false, true}) {
        SCOPED_TRACE(closeProgram ? "closing the program" : "the connect button");
        UnitOnPty& unit = addUnit();
        connectAndLoad(unit);
        unit.setAnswer([](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
            return request.code == CM_MCS_GAIN::kCode ? std::optional<Bytes>(Bytes{})
                                                      : std::nullopt;
        });
        auto* gain = window->findControl<QSlider>(QStringLiteral("tbInAGain"));
        ASSERT_NE(gain, nullptr);
        gain->setValue(gain->value() - 2); // in flight, never answered
        ASSERT_TRUE(WaitUntil([&] { return unit.countOf(CM_MCS_GAIN::kCode) == 1; }));
        gain->setValue(gain->value() - 2);                       // queued behind it
        window->SendCommand(CM_MCS_CMD(1, PRESET_NUMBER), true); // and a session command
        if (closeProgram)
            window->close();
        else
            window->widgets().bnConnect->click();
        ASSERT_TRUE(WaitUntil([&] { return unit.countOf(RELEASE) == 1; }));
        waitAWhile(200);
        EXPECT_EQ(unit.requests().back().code, RELEASE);
        EXPECT_EQ(unit.countOf(CM_MCS_GAIN::kCode), 1)
            << "a queued frame left after going off-line";
        if (closeProgram)
            break;
    }
}

} // namespace
