// Connecting to a unit that answers everything: the scan, the handshake and the start-up
// chain in order, the on-line state from the VERSION reply on, and the unit's active
// preset in the model at the end.
#include "E2eSupport.h"
#include "app/pages/MainWidgets.h"

#include "app/common/PresetNames.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QLineEdit>
#include <QPalette>
#include <QStatusBar>
#include <QToolButton>

namespace {

struct Expected
{
    uint8_t code;
    int byte; // -1: no payload
};

std::vector<Expected> StartupOrder()
{
    std::vector<Expected> order = {
        {ID_TYPE, -1}, {VERSION, -1}, {LOCK_PARAM, -1}, {SAVE_FLAG, -1}, {PRESET_NUMBER, -1}};
    for (int i = 0; i < 16; ++i)
        order.push_back({PRESET_NAME, i});
    for (int k = 0; k < 5; ++k)
        order.push_back({PRESET_DATA, k});
    return order;
}

// A unit whose active preset is far from the editor's built-in one: a stored user preset
// with changed gain, delay, echo and PEQ band.
void MoveAwayFromDefaults(UnitSimulator& unit)
{
    unit.Feed(CM_MCS_CMD(1, RECALL_PRESET, 2).Encode());
    unit.Feed(CM_MCS_GAIN(1, 0, 0, 70).Encode());
    unit.Feed(CM_MCS_DELAY(1, 1, 1, 1234).Encode());
    unit.Feed(CM_MCS_ECHO(1, 250, 5, 30, 1).Encode());
    unit.Feed(CM_MCS_PEQ(1, 1, 0, 2, 40, 200, 33, 1, false).Encode());
    unit.Feed(CM_MCS_CMD(1, STORE_PRESET, 6).Encode());
}

TEST_F(SessionTest, StartUpChainRunsInOrderAndLoadsTheActivePreset)
{
    UnitOnPty& unit = addUnit();
    MoveAwayFromDefaults(unit.unit());
    ASSERT_EQ(unit.unit().presetNumber(), 6);
    ASSERT_TRUE(unit.unit().isSaved(2));

    // What the editor shows when each request reaches the unit.
    std::vector<QString> panelAt;
    unit.setOnRequest([&](const LCmd& request) {
        if (request.code != POLL)
            panelAt.push_back(panel2());
    });
    const QColor offLineColour = window->widgets().StatusBar->palette().color(QPalette::Window);
    connectAndLoad(unit);

    const std::vector<LCmd> sent = unit.requestsWithoutPolls();
    const std::vector<Expected> order = StartupOrder();
    ASSERT_EQ(sent.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sent[i].address, 1);
        EXPECT_EQ(sent[i].code, order[i].code);
        if (order[i].byte < 0)
            EXPECT_TRUE(sent[i].data.empty());
        else
            EXPECT_EQ(sent[i].data, Bytes{uint8_t(order[i].byte)});
    }
    EXPECT_FALSE(unit.overlapped()) << "one frame in flight at a time";

    // Off-line until the VERSION reply, on-line from the LOCK_PARAM request on.
    ASSERT_EQ(panelAt.size(), order.size());
    EXPECT_EQ(panelAt[1], QStringLiteral("OffLine"));
    for (std::size_t i = 2; i < panelAt.size(); ++i)
        EXPECT_EQ(panelAt[i], QStringLiteral("OnLine")) << i;
    EXPECT_EQ(window->widgets().StatusBar->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_NE(offLineColour, QColor(255, 0, 0));

    const LUnitControl& model = window->model();
    EXPECT_TRUE(model.record() == unit.activeRecord());
    EXPECT_EQ(model.gain(0, 0), 70);
    EXPECT_EQ(model.delay(1, 1), 1234);
    EXPECT_EQ(model.echoRepeat(), 5);
    EXPECT_EQ(model.peqBand(1, 0, 2).gain, 40);
    EXPECT_TRUE(model.IsSaved(2));
    EXPECT_FALSE(model.IsSaved(3));
    EXPECT_EQ(window->session().currentPresetNumber, 6);
    EXPECT_EQ(window->widgets().edPresetNum->text(), QStringLiteral("U03"));
    // The strip shows the name as the preset lists do.
    EXPECT_EQ(window->widgets().edPreset->text(),
              PresetNames::Shown(QString::fromLatin1(unit.activeRecord().name.data(), 7)));

    // One log line per reply, with its word.
    EXPECT_EQ(logCount(QStringLiteral("PRESET NAME")), 16);
    EXPECT_EQ(logCount(QStringLiteral("ID TYPE")), 1);
    EXPECT_EQ(logCount(QStringLiteral("VERSION")), 1);
    EXPECT_EQ(window->UnitAddress(), 1);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(SessionTest, ParameterChangesDuringTheChainWaitTheirTurnAndTheLatestIsSent)
{
    UnitOnPty& unit = addUnit();
    unit.setOnRequest([&](const LCmd& request) {
        if (request.code == PRESET_NAME && request.data == Bytes{3}) {
            window->model().SetGain(0, 0, 80);
            window->model().SetGain(0, 0, 81);
        }
    });
    connectAndLoad(unit);
    EXPECT_FALSE(unit.overlapped()) << "one frame in flight at a time";
    // The second change replaced the first while it waited.
    EXPECT_EQ(unit.countOf(CM_MCS_GAIN::kCode), 1);
    EXPECT_EQ(unit.activeRecord().inAGain, 81);
    EXPECT_EQ(unit.countOf(PRESET_NAME), 16);
    EXPECT_EQ(unit.countOf(PRESET_DATA), 5);
}

TEST_F(SessionTest, ConnectButtonWhileOnLineReleasesTheUnitAndGoesOffLine)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    ASSERT_TRUE(WaitUntil([&] { return !window->link()->IsBusy(); }));
    window->widgets().bnConnect->click();
    EXPECT_EQ(window->link(), nullptr);
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    EXPECT_NE(window->widgets().StatusBar->palette().color(QPalette::Window), QColor(255, 0, 0));
    // Released to every unit, written just before the link closed.
    const bool released = WaitUntil([&] { return unit.countOf(RELEASE) >= 1; });
    ASSERT_TRUE(released) << "RELEASE frames seen: " << unit.countOf(RELEASE);
    EXPECT_EQ(unit.countOf(RELEASE), 1);
    EXPECT_EQ(unit.requests().back().address, ALL_UNITS);

    // A transfer may have disabled the window; going off-line gives it back.
    connectAndLoad(unit);
    window->setEnabled(false);
    window->Disconnect();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
}

} // namespace
