// The handshake's checks and the scan's corner cases: the unit's type and version, a
// locked unit, a restart during the scan, an ID TYPE reply from address 0, link errors
// during the scan and ports that cannot be opened.
#include "E2eSupport.h"
#include "app/pages/MainWidgets.h"
#include "app/session/UnitSession.h"

#include "app/shell/InstallationReport.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <cerrno>

namespace {

const QString kTypeMessage = QStringLiteral("The Control Unit's Type is UnMatched!!");
const QString kVersionMessage = QStringLiteral("The Control Unit's Version is UnMatched!!");

TEST_F(SessionTest, VersionTextDecidesWhetherTheUnitIsAccepted)
{
    struct Case
    {
        const char* version;
        QString message; // empty: accepted
    };
    const Case cases[] = {
        {"4RE VARIZIRO K470", {}},
        {"4RE VARIZIRO K470 rev 2", {}},
        {"4RE VARIZIRO K471", kVersionMessage},
        {"4RE VARIZIRO", kVersionMessage},
        {"4RE VARIZIRO K47", kVersionMessage},
        {"4RE VARIZIRQ K470", kTypeMessage},
        {"5RE VARIZIRO K470", kTypeMessage},
        {"4RE VARIZIR", kTypeMessage},
        {"", kTypeMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        UnitSettings settings;
        settings.version = c.version;
        UnitOnPty& unit = addUnit(settings);
        prompts.boxes.clear();
        window->widgets().bnClear->click();
        bool linkDuringBox = false;
        bool timerDuringBox = true;
        prompts.onBox = [&](const QString&) {
            linkDuringBox = window->link() != nullptr;
            timerDuringBox = window->unitSession().offLineTimer()->isActive();
        };
        connectTo(unit);
        if (c.message.isEmpty()) {
            ASSERT_TRUE(waitForChainEnd());
            EXPECT_EQ(panel2(), QStringLiteral("OnLine"));
            EXPECT_TRUE(prompts.boxes.empty());
            // Kept for the installation report, which names the unit it was made on.
            EXPECT_EQ(UnitReplyText(window->session().unitReply), QLatin1String(c.version));
            window->Disconnect();
            continue;
        }
        ASSERT_TRUE(WaitUntil([&] { return !prompts.boxes.empty(); }));
        // The known text first, then what the unit said it is.
        EXPECT_TRUE(prompts.boxes.front().startsWith(c.message + QLatin1Char('\n')))
            << prompts.boxes.front().toStdString();
        // The box comes first; the link is closed 300 ms after it, outside the handler.
        EXPECT_TRUE(linkDuringBox);
        EXPECT_FALSE(timerDuringBox);
        EXPECT_TRUE(window->unitSession().offLineTimer()->isActive());
        EXPECT_EQ(window->unitSession().offLineTimer()->interval(), 300);
        EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
        ASSERT_TRUE(WaitUntil([&] { return window->link() == nullptr; }, 3000));
        EXPECT_FALSE(window->unitSession().offLineTimer()->isActive());
        const std::vector<LCmd> sent = unit.requestsWithoutPolls();
        ASSERT_GE(sent.size(), 3u);
        EXPECT_EQ(sent[1].code, VERSION);
        EXPECT_EQ(sent[2].code, RELEASE);
        EXPECT_EQ(sent[2].address, ALL_UNITS);
        EXPECT_EQ(unit.countOf(LOCK_PARAM), 0);
        EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
        EXPECT_EQ(prompts.boxes.size(), 1u);
    }
}

TEST_F(SessionTest, LockedUnitWaitsForTheUnlockWindowAndAsksNoSavedFlags)
{
    UnitSettings settings;
    settings.password = "8359";
    UnitOnPty& unit = addUnit(settings);
    window->session().times.pollInterval = 60000;
    QSignalSpy unlockDelay(window->unitSession().unlockDelayTimer(), &QTimer::timeout);
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return logCount(QStringLiteral("LOCK PARAM")) == 1; }));
    EXPECT_TRUE(window->unitSession().unlockDelayTimer()->isActive());
    EXPECT_EQ(window->unitSession().unlockDelayTimer()->interval(), 100);
    EXPECT_EQ(window->session().pending.current(), PendingOperation::AwaitingUnlock);
    EXPECT_EQ(panel2(), QStringLiteral("OnLine"));
    ASSERT_TRUE(unlockDelay.wait(2000));
    // Nothing was queued behind the LOCK PARAM reply.
    ASSERT_TRUE(WaitUntil([&] { return !window->link()->IsBusy(); }));
    EXPECT_EQ(unit.countOf(SAVE_FLAG), 0);
    EXPECT_EQ(unit.requestsWithoutPolls().back().code, LOCK_PARAM);
}

TEST_F(SessionTest, ClickingDuringTheScanStartsAgainWithAFreshLink)
{
    UnitOnPty& unit = addUnit();
    // The first ID TYPE goes unanswered; the user clicks again meanwhile.
    bool first = true;
    unit.setAnswer([&](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        if (request.code == ID_TYPE && first) {
            first = false;
            return Bytes{};
        }
        return std::nullopt;
    });
    // Long enough that the unanswered scan is still waiting when the user clicks.
    window->session().times.scanWait = 2000;
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return unit.countOf(ID_TYPE) == 1; }));
    const LCommProc* firstLink = window->link();
    EXPECT_TRUE(window->session().scanning);
    window->widgets().bnConnect->click();
    EXPECT_NE(window->link(), firstLink);
    ASSERT_TRUE(waitForChainEnd());
    EXPECT_EQ(unit.countOf(ID_TYPE), 2);
    EXPECT_EQ(unit.countOf(VERSION), 1);
    // The abandoned link's silence never reaches the new session.
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(panel2(), QStringLiteral("OnLine"));
}

TEST_F(SessionTest, IdTypeFromAddressZeroOnlyEnablesTheWindow)
{
    UnitOnPty& unit = addUnit();
    unit.setAnswer([&](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        if (request.code == ID_TYPE)
            return UnitFrame(0, REPLY_ID_TYPE);
        return std::nullopt;
    });
    connectTo(unit);
    // Disabled as a transfer would leave it; the reply comes once the loop runs.
    window->setEnabled(false);
    ASSERT_TRUE(WaitUntil([&] { return logCount(QStringLiteral("ID TYPE")) == 1; }));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->UnitAddress(), 1);
    EXPECT_TRUE(window->session().scanning);
    EXPECT_EQ(window->session().unitsFound, 0);
    // Address 1 itself never answered, so the scan ends as for an empty line.
    ASSERT_TRUE(WaitUntil([&] { return !prompts.boxes.empty(); }));
    EXPECT_EQ(prompts.boxes.front(), QStringLiteral("Unit not found!!"));
    EXPECT_EQ(unit.countOf(VERSION), 0);
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
}

TEST_F(SessionTest, LinkErrorsOtherThanSilenceDuringTheScanLeaveTheLinkOpen)
{
    UnitOnPty& unit = addUnit();
    bool hold = true;
    unit.setAnswer([&](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        if (request.code == ID_TYPE && hold)
            return Bytes{};
        return std::nullopt;
    });
    window->session().times.scanWait = 2000;
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return unit.countOf(ID_TYPE) == 1; }));
    for (LinkError code :
         {LinkError::LINK_WAIT_FAILED, LinkError::LINK_READ_FAILED, LinkError::LINK_WAIT_ERROR})
        window->OnLinkError(code, 1);
    EXPECT_NE(window->link(), nullptr);
    EXPECT_TRUE(window->link()->IsOpen());
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    EXPECT_TRUE(window->session().scanning);
    EXPECT_TRUE(prompts.boxes.empty());

    // The same errors once on-line end the connection at once.
    hold = false;
    unit.write(UnitFrame(1, REPLY_ID_TYPE));
    ASSERT_TRUE(waitForChainEnd());
    window->OnLinkError(LinkError::LINK_READ_FAILED, 0);
    EXPECT_EQ(window->link(), nullptr);
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
}

TEST_F(SessionTest, PortThatCannotBeOpenedSaysWhyUntilTheNextConnect)
{
    UnitOnPty& unit = addUnit();
    LCommProc holder(nullptr);
    ASSERT_TRUE(holder.Open(unit.path().toStdString()));
    const QString notice = window->statusPanelText(0);

    struct Case
    {
        QString port;
        QString reason;
    };
    const Case cases[] = {
        {QStringLiteral("/dev/no-such-port"), QStringLiteral("not found")},
        {unit.path(), QStringLiteral("busy")},
        {QString(), QStringLiteral("COM Setup")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port.toStdString());
        prompts.boxes.clear();
        window->setSelectedComPort(c.port);
        window->widgets().bnConnect->click();
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes.front(), QStringLiteral("COM Port Error!!"));
        EXPECT_TRUE(window->statusPanelText(0).contains(c.reason))
            << window->statusPanelText(0).toStdString();
        // The closed link stays, and sends nothing.
        ASSERT_NE(window->link(), nullptr);
        EXPECT_FALSE(window->link()->IsOpen());
        EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    }
    window->Disconnect();
    EXPECT_EQ(window->statusPanelText(0), notice);
    EXPECT_EQ(window->link(), nullptr);

    holder.Close();
    connectAndLoad(unit);
    EXPECT_EQ(window->statusPanelText(0), notice);
}

} // namespace
