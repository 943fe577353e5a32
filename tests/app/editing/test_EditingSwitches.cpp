/*
 * Clicks check boxes, radio buttons, key buttons and the mute panel, and checks the single command
 * each one sends and what its indicator then shows. The key cases reload a record with a chosen
 * key shift before each press. litPipes reads the eleven key pipes back as the numbers that are
 * lit. The last test hands handlers senders they have no partners for and expects them to send
 * nothing.
 */
#include "app/common/RadioGroup.h"
#include "app/pages/MainWidgets.h"
#include "app/support/EditingFixture.h"
#include "controls/ClickPanel.h"
#include "link/Commands.h"
#include "widgets/PipeIndicator.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

using Bytes = std::vector<uint8_t>;

TEST_F(EditingTest, CheckBoxesAndChoicesSendTheirSetting)
{
    find<QCheckBox>("cbOut3Sync")->click();
    find<QCheckBox>("cbCntMicBal")->click(); // NORMAL has the mic effect on
    find<RadioGroup>("rgMicFbt")->button(3)->click();
    find<RadioGroup>("rgInSelect")->button(2)->click();
    // The four commands are expected in click order: sync turned on, mic effect turned off, then
    // the clicked button index of each radio group.
    const std::vector<std::pair<uint8_t, Bytes>> expected = {{CM_MCS_SYNC::kCode, {1}},
                                                             {CM_MCS_MIC_EFFECT::kCode, {0}},
                                                             {CM_MCS_FBT::kCode, {3}},
                                                             {CM_MCS_IN_SEL::kCode, {2}}};
    ASSERT_EQ(window->sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(window->sent[i].code, expected[i].first) << i;
        EXPECT_EQ(window->sent[i].data, expected[i].second) << i;
        EXPECT_FALSE(window->sent[i].append);
    }
    EXPECT_EQ(find<QLabel>("lCntMic")->text(), QStringLiteral("  Mic"));
}

// Which key pipes are lit, as their numbers.
std::vector<int> litPipes(TfmMain& window)
{
    // Pipes that cannot be found are skipped, so the list holds only pipes that exist and are lit.
    std::vector<int> lit;
    for (int i = 0; i <= 10; ++i) {
        auto* pipe = window.findControl<PipeIndicator>(QStringLiteral("ipKey%1").arg(i));
        if (pipe && pipe->isLit())
            lit.push_back(i);
    }
    return lit;
}

TEST_F(EditingTest, KeyButtonsStepThePipesAndAlwaysSend)
{
    struct Case
    {
        int start;
        const char* button;
        int key;
    };
    // Up and down step by one and stop at 0 and 10; Normal goes to 5. Every press sends the key
    // even when it does not change, as with Up at 10, Down at 0 or Normal at 5. bKeuDown is the
    // down button's object name as it stands.
    const Case cases[] = {
        {5, "bKeyUp", 6},   {4, "bKeuDown", 3}, {9, "bKeyNormal", 5}, {5, "bKeyNormal", 5},
        {10, "bKeyUp", 10}, {0, "bKeuDown", 0}, {0, "bKeyUp", 1},     {10, "bKeuDown", 9},
    };
    for (const Case& c : cases) {
        PresetRecord r = NormalRecord();
        r.keyShift = static_cast<uint8_t>(c.start);
        load(r);
        find<QPushButton>(c.button)->click();
        ASSERT_EQ(window->sent.size(), 1u) << c.start << " " << c.button;
        EXPECT_EQ(window->sent[0].code, CM_MCS_SHIFT::kCode);
        EXPECT_EQ(window->sent[0].data, Bytes({uint8_t(c.key)})) << c.start << " " << c.button;
        EXPECT_EQ(litPipes(*window), std::vector<int>{c.key}) << c.start << " " << c.button;
        auto* pipe = window->findControl<PipeIndicator>(QStringLiteral("ipKey%1").arg(c.key));
        EXPECT_EQ(pipe->color(), keyPipeColor(c.key));
    }
    EXPECT_EQ(keyPipeColor(5), QColor(0, 255, 0));
    EXPECT_EQ(keyPipeColor(4), QColor(255, 255, 0));
    EXPECT_EQ(keyPipeColor(6), QColor(255, 0, 0));
}

TEST_F(EditingTest, MutePanelTogglesAndSendsOneThenZero)
{
    ClickPanel* panel = window->widgets().plInAMute;
    ASSERT_NE(panel, nullptr);
    // The first click lowers the panel, colours it red and sends 1. The second raises it, leaves
    // its colour invalid and sends 0.
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_TRUE(panel->isLowered());
    EXPECT_EQ(panel->color(), QColor(Qt::red));
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_FALSE(panel->isLowered());
    EXPECT_FALSE(panel->color().isValid());
    ASSERT_EQ(window->sent.size(), 2u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_MUTE::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({1}));
    EXPECT_EQ(window->sent[1].data, Bytes({0}));
}

TEST_F(EditingTest, ControlWithAStrayTagChangesNothing)
{
    // A handler finds its partners by the sender's Tag; a control without partners under
    // that Tag is ignored rather than taken for another channel.
    auto* bar = find<QSlider>("tbOut1Bal");
    setTag(bar, 9);
    bar->setValue(20);
    setTag(bar, -1);
    bar->setValue(30);
    EXPECT_TRUE(window->sent.empty());
    // The handlers are called directly with a null sender, with the window itself, and with a gain
    // slider passed to the limit handler. None of these senders has partners, so nothing is sent.
    window->tbInAGainChange(nullptr);
    window->peqInAPeqChange(window.get());
    window->udInALimitChangingEx(find<QSlider>("tbInAGain"), 3);
    EXPECT_TRUE(window->sent.empty());
}

} // namespace
