// Losing the unit: nobody on the line, a unit that falls silent while on-line, and a port
// that goes away under the editor.
#include "E2eSupport.h"

#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QElapsedTimer>

namespace {

TEST_F(SessionTest, NoUnitOnThePortIsReportedAfterTheScanGivesUp)
{
    UnitOnPty& line = addUnit();
    line.setAnswer([](const LCmd&, const Bytes&) { return std::optional<Bytes>(Bytes{}); });
    QElapsedTimer clock;
    clock.start();
    connectTo(line);
    ASSERT_TRUE(WaitUntil([&] { return !prompts.boxes.empty(); }, 5000));
    // The scan waits 100 ms per silent period and gives up after five of them.
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_EQ(prompts.boxes, std::vector<QString>{QStringLiteral("Unit not found!!")});
    EXPECT_EQ(window->link(), nullptr);
    EXPECT_FALSE(window->session().scanning);
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    EXPECT_TRUE(window->statusPanelText(0).contains(line.path())) << "the port tried stays in view";
    EXPECT_EQ(line.countOf(ID_TYPE), 1) << "the scan asks without repeating";
}

TEST_F(SessionTest, UnitFallingSilentWhileOnLineIsDroppedAfterTheRetries)
{
    UnitOnPty& unit = addUnit();
    bool silent = false;
    unit.setAnswer([&](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        if (request.code == SAVE_FLAG)
            silent = true;
        return silent ? std::optional<Bytes>(Bytes{}) : std::nullopt;
    });
    window->session().times = ShortTimes();
    // Short, but long enough that a busy test machine does not look like a silent unit
    // while the handshake still runs.
    window->session().times.scanWait = 150;
    window->session().times.replyWait = 150;
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return panel2() == QStringLiteral("OnLine"); }));
    ASSERT_TRUE(WaitUntil([&] { return window->link() == nullptr; }, 5000));
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    // Written once and rewritten twice before the link gave up.
    EXPECT_EQ(unit.countOf(SAVE_FLAG), 3);
    EXPECT_EQ(unit.countOf(PRESET_NUMBER), 0);
    // The reading of the unit's settings was under way: the user is told it stopped, and why.
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].startsWith(QStringLiteral("Reading the unit's settings stopped")))
        << prompts.boxes[0].toStdString();
    EXPECT_TRUE(prompts.boxes[0].contains(QStringLiteral("the unit stopped answering")));
    // Why and since when stay in view, with the warning that the values may be stale.
    EXPECT_TRUE(window->statusPanelText(0).contains(QStringLiteral("the unit stopped answering")))
        << window->statusPanelText(0).toStdString();
    EXPECT_TRUE(window->statusPanelText(0).contains(QStringLiteral("may differ")));
}

TEST_F(SessionTest, PortVanishingWhileOnLineGoesOffLineAndANewConnectionWorks)
{
    UnitOnPty& first = addUnit();
    connectAndLoad(first);
    first.closeMaster();
    ASSERT_TRUE(WaitUntil([&] { return window->link() == nullptr; }, 3000));
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(window->statusPanelText(0).contains(QStringLiteral("went away")))
        << window->statusPanelText(0).toStdString();

    UnitOnPty& second = addUnit();
    connectAndLoad(second);
    EXPECT_EQ(second.countOf(PRESET_DATA), 5);
    EXPECT_EQ(window->model().record(), second.activeRecord());
}

} // namespace
