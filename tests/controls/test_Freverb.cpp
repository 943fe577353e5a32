// The Reverb Setting and Phaser Setting service windows: value texts, the frames they send
// and when they send them.

#include "controls/ClickPanel.h"
#include "controls/Fphaser.h"
#include "controls/Freverb.h"
#include "link/Commands.h"
#include "model/test_LunitcontrolOwner.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// One slider move: the slider's object name, its new position, the edit's expected text and the
// payload sent.
struct ReverbCase
{
    const char* bar;
    int position;
    const char* text;
    Bytes payload;
};

TEST(ReverbWindow, StartsFromItsFixedSettings)
{
    RecordingOwner owner;
    TfmReverb window(owner);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Reverb Setting"));
    const QSlider* bars[] = {window.tbEarlyAp, window.tbTankAp, window.tbTankFf, window.tbTankFb};
    const QLineEdit* edits[] = {window.edEarlyAp, window.edTankAp, window.edTankFf,
                                window.edTankFb};
    // Each edit shows its slider's position divided by ten, with one decimal, right-aligned in
    // seven characters; for example, 668 gives '   66.8'.
    const int starts[] = {668, 680, 563, 6};
    const char* texts[] = {"   66.8", "   68.0", "   56.3", "    0.6"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bars[i]->value(), starts[i]);
        // The Tag property numbers the sliders 0 to 3 in this order.
        EXPECT_EQ(bars[i]->property("Tag").toInt(), i);
        EXPECT_EQ(edits[i]->text(), QLatin1String(texts[i]));
    }
    EXPECT_EQ(window.tbTankAp->minimum(), 40);
    EXPECT_EQ(window.tbTankAp->pageStep(), 20);
    EXPECT_TRUE(owner.sent.empty());
}

TEST(ReverbWindow, EveryMoveShowsPercentAndSendsItsDspParameter)
{
    // The last two payload bytes carry the new position least significant first, such as 1000 as
    // E8 03 and 7 as 07 00; the first two bytes differ per slider.
    const ReverbCase cases[] = {
        {"tbTankFb", 7, "    0.7", {0x9C, 0x67, 0x07, 0x00}},
        {"tbEarlyAp", 1000, "  100.0", {0x8C, 0x67, 0xE8, 0x03}},
        {"tbTankAp", 40, "    4.0", {0x90, 0x67, 0x28, 0x00}},
        {"tbTankFf", 0, "    0.0", {0xA0, 0x67, 0x00, 0x00}},
    };
    for (const ReverbCase& c : cases) {
        RecordingOwner owner;
        owner.address = 1;
        TfmReverb window(owner);
        auto* bar = window.findChild<QSlider*>(QLatin1String(c.bar));
        ASSERT_NE(bar, nullptr) << c.bar;
        bar->setValue(c.position);
        // The edit's name is the slider's name with its 'tb' prefix replaced by 'ed'.
        QString edit = QString::fromLatin1(c.bar).replace(0, 2, QStringLiteral("ed"));
        EXPECT_EQ(window.findChild<QLineEdit*>(edit)->text(), QLatin1String(c.text)) << c.bar;
        ASSERT_EQ(owner.sent.size(), 1u) << c.bar;
        EXPECT_EQ(owner.sent[0].cmd.address, 1);
        EXPECT_EQ(owner.sent[0].cmd.code, CM_MCS_DSP_THOUSAND::kCode);
        EXPECT_EQ(owner.sent[0].cmd.data, c.payload) << c.bar;
        // Each move sends exactly one frame, and unlike the level poll it is not appended.
        EXPECT_FALSE(owner.sent[0].append);
    }
}

struct PhaserTextCase
{
    int tag;
    int position;
    const char* text;
};

TEST(PhaserValueText, ByTagInItsUnit)
{
    // Worked values: tag 0 is the position times 20.8, so 481 gives 10004.80. Tag 1 is inversely
    // proportional to the position: 40 gives 8738.13 and 10000 gives 34.95. Tags 2 and 3 divide by
    // ten. Each text is right-aligned in ten characters with two decimals, and tags outside 0 to 3
    // give an empty text.
    const PhaserTextCase cases[] = {
        {0, 481, "  10004.80"},
        {0, 1023, "  21278.40"},
        {0, 0, "      0.00"},
        {1, 466, "    750.05"},
        {1, 40, "   8738.13"},
        {1, 10000, "     34.95"},
        {2, 250, "     25.00"},
        {2, 500, "     50.00"},
        {3, 1000, "    100.00"},
        {3, 1, "      0.10"},
        {4, 1, ""},
        {-1, 1, ""},
    };
    for (const PhaserTextCase& c : cases)
        EXPECT_EQ(PhaserValueText(c.tag, c.position), QLatin1String(c.text))
            << c.tag << " " << c.position;
}

class PhaserWindow : public ::testing::Test
{
protected:
    PhaserWindow() { owner.address = 1; }
    RecordingOwner owner;
    TfmPhaser window{owner};
};

TEST_F(PhaserWindow, MovingABarOnlyUpdatesItsText)
{
    // Initial texts are set at construction. A slider move only rewrites its own edit and sends
    // nothing.
    EXPECT_EQ(window.edDelay->text(), QStringLiteral("  10004.80"));
    EXPECT_EQ(window.edCoefficient->text(), QStringLiteral("     0.00"));
    window.tbDelay->setValue(1023);
    window.tbFrequency->setValue(40);
    window.tbDepth->setValue(500);
    window.tbCoefficient->setValue(1);
    EXPECT_EQ(window.edDelay->text(), QStringLiteral("  21278.40"));
    EXPECT_EQ(window.edFrequency->text(), QStringLiteral("   8738.13"));
    EXPECT_EQ(window.edDepth->text(), QStringLiteral("     50.00"));
    EXPECT_EQ(window.edCoefficient->text(), QStringLiteral("      0.10"));
    EXPECT_TRUE(owner.sent.empty());
}

TEST_F(PhaserWindow, SendTransmitsAllSettingsInElevenBytes)
{
    // 0x123 makes the coefficient visible in the frame as 23 01, least significant first. The last
    // of the eleven bytes is the bypass flag, here off.
    window.tbCoefficient->setValue(0x123);
    QTest::mouseClick(window.btnOK, Qt::LeftButton);
    ASSERT_EQ(owner.sent.size(), 1u);
    EXPECT_EQ(owner.sent[0].cmd.address, 1);
    EXPECT_EQ(owner.sent[0].cmd.code, CM_MCS_LONAG_ALLPASS::kCode);
    EXPECT_EQ(owner.sent[0].cmd.data,
              (Bytes{0, 0, 0xD2, 0x01, 0xE1, 0x01, 0xFA, 0x00, 0x23, 0x01, 0}));
    EXPECT_FALSE(owner.sent[0].append);
}

TEST_F(PhaserWindow, BypassTogglesItsLookAndSendsEachTime)
{
    EXPECT_FALSE(window.isBypassed());
    // Each click toggles bypass: on shows the panel lowered and red, off shows it raised with no
    // colour set.
    QTest::mouseClick(window.plBypass, Qt::LeftButton);
    EXPECT_TRUE(window.plBypass->isLowered());
    EXPECT_EQ(window.plBypass->color(), QColor(Qt::red));
    QTest::mouseClick(window.plBypass, Qt::LeftButton);
    EXPECT_FALSE(window.plBypass->isLowered());
    EXPECT_FALSE(window.plBypass->color().isValid());

    ASSERT_EQ(owner.sent.size(), 2u);
    for (const auto& sent : owner.sent) {
        EXPECT_EQ(sent.cmd.code, CM_MCS_LONAG_ALLPASS::kCode);
        ASSERT_EQ(sent.cmd.data.size(), 11u);
    }
    // After each click the last byte follows the bypass state: 1, then 0.
    EXPECT_EQ(owner.sent[0].cmd.data[10], 1);
    EXPECT_EQ(owner.sent[1].cmd.data[10], 0);
}

TEST_F(PhaserWindow, CancelClosesAndSendsNothing)
{
    window.show();
    window.tbDepth->setValue(10);
    // Cancel only hides the window; nothing is sent for the changed depth.
    QTest::mouseClick(window.bnCancel, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(owner.sent.empty());
    EXPECT_EQ(window.tbDepth->value(), 10); // settings persist to the next opening
}

} // namespace
