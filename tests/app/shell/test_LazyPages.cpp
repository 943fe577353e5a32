// Pages and small windows built when first needed look as if they had been built at start.
#include "app/lock/Flocksetup.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/MainPresets.h"
#include "app/shell/LazyPages.h"
#include "app/support/EditingFixture.h"
#include "controls/Captions.h"
#include "controls/ControlCaption.h"
#include "controls/Mypeq.h"
#include "controls/Texts.h"
#include "model/Scales.h"
#include "widgets/InstrumentPanel.h"
#include "widgets/PipeIndicator.h"

#include <QAction>
#include <QApplication>
#include <QSlider>
#include <QTabWidget>

namespace {

class LazyPagesTest : public EditingTest
{
protected:
    void TearDown() override { SetChineseLanguage(false); }

    LazyPages& pages() const { return *LazyPages::of(*window); }
};

// A page built after a preset was loaded shows the preset, not its design values, and
// building it sends nothing.
TEST_F(LazyPagesTest, APageBuiltAfterALoadShowsTheModel)
{
    ASSERT_FALSE(pages().isBuilt(window->widgets().tsMusic));
    ASSERT_FALSE(pages().isBuilt(window->widgets().tsMain));
    PresetRecord r = NormalRecord();
    r.inBGain = 40;
    r.keyShift = 8;
    r.out1Peq[1] = {30, 150, 60, 2};
    load(r);
    EXPECT_FALSE(pages().isBuilt(window->widgets().tsMusic));

    window->widgets().pcMenuTab->setCurrentWidget(window->widgets().tsMusic);
    EXPECT_TRUE(pages().isBuilt(window->widgets().tsMusic));
    EXPECT_EQ(find<QSlider>("tbInBGain")->value(), Scales::GainPositionOfCode(40));
    EXPECT_EQ(text("edInBGain"), text("edInBGainBackup"));
    EXPECT_TRUE(find<PipeIndicator>("ipKey8")->isLit());
    EXPECT_FALSE(find<PipeIndicator>("ipKey5")->isLit());

    // Asked for by name: the Main page and its curve follow the model too.
    auto* peq = find<TMyPEQ>("peqOut1Peq");
    EXPECT_TRUE(pages().isBuilt(window->widgets().tsMain));
    EXPECT_EQ(Scales::IndexOfFrequency(peq->GetFreqValue(1)), 150);
    EXPECT_EQ(peq->GetTypeValue(1), 2);
    EXPECT_NEAR(window->plot(2)->section(1).frequency, Scales::FrequencyOfIndex(150), 1e-3);
    EXPECT_TRUE(window->sent.empty());
}

// A page built after a switch to Chinese comes in Chinese, as the pages built before it.
TEST_F(LazyPagesTest, APageBuiltAfterALanguageSwitchShowsThatLanguage)
{
    window->widgets().Language->trigger();
    ASSERT_TRUE(IsChineseLanguage());
    ASSERT_FALSE(pages().isBuilt(window->widgets().tsSubwoofer));
    window->widgets().pcMenuTab->setCurrentWidget(window->widgets().tsSubwoofer);
    EXPECT_EQ(CaptionOf(find<InstrumentPanel>("ipPanelOut3")), LoadText(30020, true));
}

// Only the main window and the progress window exist at start; the others are made when
// first shown.
TEST_F(LazyPagesTest, SmallWindowsAreBuiltWhenFirstShown)
{
    const auto windows = [] {
        int count = 0;
        for (const QWidget* w : QApplication::topLevelWidgets())
            count += w->isWindow() && !w->inherits("QMenu") ? 1 : 0;
        return count;
    };
    MainPresets& presets = window->presets();
    EXPECT_FALSE(presets.fmLockSetup.isBuilt());
    EXPECT_FALSE(presets.fmRecallPreset.isBuilt());
    EXPECT_FALSE(presets.fmStoreName.isBuilt());
    EXPECT_FALSE(window->widgets().fmLevel.isBuilt());
    const int atStart = windows();

    window->widgets().LockSetup->trigger();
    EXPECT_TRUE(presets.fmLockSetup.isBuilt());
    EXPECT_TRUE(presets.fmLockSetup->isVisible());
    presets.fmLockSetup->hide();
    EXPECT_EQ(windows(), atStart + 1);
    // Kept for the run: the next opening shows the same window.
    QWidget* first = presets.fmLockSetup;
    window->widgets().LockSetup->trigger();
    EXPECT_EQ(static_cast<QWidget*>(presets.fmLockSetup), first);
    presets.fmLockSetup->hide();
    EXPECT_EQ(windows(), atStart + 1);
}

} // namespace
