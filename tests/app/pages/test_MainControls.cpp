/*
 * Checks the built main window control by control against fixed tables: each slider's page, tag,
 * range, look and value box, and the start texts the NORMAL preset gives. It also covers the limit
 * up-downs, the response graphs and PEQ editors, the choice groups, the key buttons and lamps, and
 * the titled panels. One window is built for the whole suite, with every lazy page built, and
 * every test only reads it, so the tests can run in any order. Controls are found by object name
 * through findControl, and the page of each is found by walking up its parents.
 */
#include "app/common/ControlLookup.h"
#include "app/common/RadioGroup.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "app/shell/LazyPages.h"
#include "app/support/FakePrompts.h"
#include "controls/Lmytrackbar.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "response/Lmyfftdraw.h"
#include "widgets/InstrumentPanel.h"
#include "widgets/PipeIndicator.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MainControls : public ::testing::Test
{
protected:
    // Runs once before the first test; without buildAll the pages not yet opened would have no
    // controls, and the count of 39 sliders would fail.
    static void SetUpTestSuite()
    {
        window = new TfmMain(prompts);
        LazyPages::of(*window)->buildAll(); // the counts take every page
    }
    static void TearDownTestSuite()
    {
        // The window was built with prompts, which as a static lives until the program ends, so
        // the window is gone before prompts is.
        delete window;
        window = nullptr;
    }

    // Looks a control up by object name; the tests assert the result is not null before using it.
    template <typename T> static T* find(const char* name)
    {
        return window->findControl<T>(QLatin1String(name));
    }

    // The page a control sits on.
    static QString pageOf(const QWidget* control)
    {
        // A QTabWidget keeps its pages in an inner stack whose parent is the tab widget, so the
        // page is the ancestor whose grandparent is pcMenuTab; a control outside the tabs gets an
        // empty name and fails the comparison.
        for (const QWidget* w = control; w; w = w->parentWidget())
            if (w->parentWidget() &&
                w->parentWidget()->parentWidget() == window->widgets().pcMenuTab)
                return w->objectName();
        return QString();
    }

    // Static, like window, so both outlive each single test.
    static FakePrompts prompts;
    static TfmMain* window;
};

FakePrompts MainControls::prompts;
TfmMain* MainControls::window = nullptr;

// One row per slider: its object name, its value box, the page it sits on, the tag both share, and
// its range.
struct Slider
{
    const char* name;
    const char* box;
    const char* page;
    int tag;
    // Ranges that end at 0 hold negated values: the delay slider at -480 stands for 480, shown as
    // 10 ms.
    int min;
    int max;
};

// Every slider of the window: 39 in all.
const Slider kSliders[] = {
    {"tbInAHpFreq", "edInAHpFreq", "tsMic", 0, 0, 300},
    {"tbInAGate", "edInAGate", "tsMic", 0, 0, 180},
    {"tbInAGain", "edInAGain", "tsMic", 0, -24, 90},
    {"tbInBHpFreq", "edInBHpFreq", "tsMusic", 1, 0, 300},
    {"tbInBGate", "edInBGate", "tsMusic", 1, 0, 180},
    {"tbInBGain", "edInBGain", "tsMusic", 1, -24, 90},
    {"tbInAEchoDelay", "edInAEchoDelay", "tsEffect", 0, -400, 0},
    {"tbInAEchoRepeat", "edInAEchoRepeat", "tsEffect", 0, -100, 0},
    {"tbInAEchoDouble", "edInAEchoDouble", "tsEffect", 1, -100, 0},
    {"tbInAEchoLevel", "edInAEchoLevel", "tsEffect", 2, -100, 0},
    {"tbInARvbGain", "edInARvbGain", "tsEffect", 0, -100, 0},
    {"tbInARvbPreDelay", "edInARvbPreDelay", "tsEffect", 0, -250, 0},
    {"tbInARvbTime", "edInARvbTime", "tsEffect", 1, -100, 0},
    {"tbInAEffect", "edInAEffect", "tsEffect", 2, -100, 0},
    {"tbInARvbStereo", "edInARvbStereo", "tsEffect", 3, -100, 0},
    {"tbInARvbExciter", "edInARvbExciter", "tsEffect", 4, -50, 0},
    {"tbInARvbHighCut", "edInARvbHighCut", "tsEffect", 0, 200, 300},
    {"tbOut1Bal", "edOut1Bal", "tsMain", 2, 0, 200},
    {"tbOut1Gain", "edOut1Gain", "tsMain", 2, -12, 90},
    {"tbOut1Delay", "edOut1Delay", "tsMain", 2, -4800, 0},
    {"tbOut2Bal", "edOut2Bal", "tsCenter", 3, 0, 200},
    {"tbOut2Gain", "edOut2Gain", "tsCenter", 3, -12, 90},
    {"tbOut2Delay", "edOut2Delay", "tsCenter", 3, -4800, 0},
    {"tbOut4Gain", "edOut4Gain", "tsCenter", 5, -12, 90},
    {"tbOut4Bal", "edOut4Bal", "tsCenter", 5, 0, 200},
    {"tbOut4Delay", "edOut4Delay", "tsCenter", 5, -4800, 0},
    {"tbOut3HpFreq", "edOut3HpFreq", "tsSubwoofer", 4, 1, 61},
    {"tbOut3LpFreq", "edOut3LpFreq", "tsSubwoofer", 4, 1, 101},
    {"tbOut3Gain", "edOut3Gain", "tsSubwoofer", 4, -12, 90},
    {"tbOut3Agc", "edOut3Agc", "tsSubwoofer", 4, -60, 0},
    {"tbOut3Bal", "edOut3Bal", "tsSubwoofer", 4, 0, 200},
    {"tbOut3Delay", "edOut3Delay", "tsSubwoofer", 4, -4800, 0},
    {"tbInAGainBackup", "edInAGainBackup", "tsPreset", 0, -24, 90},
    {"tbInBGainBackup", "edInBGainBackup", "tsPreset", 1, -24, 90},
    {"tbOut1GainBackup", "edOut1GainBackup", "tsPreset", 2, -12, 90},
    {"tbOut2GainBackup", "edOut2GainBackup", "tsPreset", 3, -12, 90},
    {"tbOut3GainBackup", "edOut3GainBackup", "tsPreset", 4, -12, 90},
    {"tbOut4GainBackup", "edOut4GainBackup", "tsPreset", 5, -12, 90},
    {"tbInAEffectBackup", "edInAEffectBackup", "tsPreset", 2, -100, 0},
};

TEST_F(MainControls, EverySliderHasItsRangeTagLookAndValueBox)
{
    // Counting every LMyTrackBar in the window, not just the table's rows, catches a slider the
    // table lacks.
    EXPECT_EQ(window->findChildren<LMyTrackBar*>().size(), 39);
    for (const Slider& s : kSliders) {
        auto* bar = find<LMyTrackBar>(s.name);
        ASSERT_NE(bar, nullptr) << s.name;
        EXPECT_EQ(pageOf(bar), QLatin1String(s.page)) << s.name;
        EXPECT_EQ(tagOf(bar), s.tag) << s.name;
        EXPECT_EQ(bar->minimum(), s.min) << s.name;
        EXPECT_EQ(bar->maximum(), s.max) << s.name;
        // The first refresh has moved every bar to the NORMAL preset's value.
        EXPECT_GE(bar->value(), s.min) << s.name;
        EXPECT_LE(bar->value(), s.max) << s.name;
        EXPECT_EQ(bar->orientation(), Qt::Vertical) << s.name;
        EXPECT_EQ(bar->tickPosition(), QSlider::TicksBothSides) << s.name;
        EXPECT_EQ(bar->thumbLength(), 25) << s.name;
        EXPECT_EQ(bar->lineLength(), 10) << s.name;
        // Gate sliders have a blue thumb; all others have a light grey one.
        const bool gate = QLatin1String(s.name).endsWith(QLatin1String("Gate"));
        EXPECT_EQ(bar->thumbColor(), gate ? QColor(0, 0, 255) : QColor(192, 192, 192)) << s.name;
        // Sizes are checked as ranges, widths 41 to 48 and heights 90 to 342, not as exact values.
        EXPECT_GE(bar->width(), 41) << s.name;
        EXPECT_LE(bar->width(), 48) << s.name;
        EXPECT_GE(bar->height(), 90) << s.name;
        EXPECT_LE(bar->height(), 342) << s.name;

        auto* box = find<QLineEdit>(s.box);
        ASSERT_NE(box, nullptr) << s.box;
        // The user may type a value into it.
        EXPECT_FALSE(box->isReadOnly()) << s.box;
        // The box carries the same tag as its slider.
        EXPECT_EQ(tagOf(box), s.tag) << s.box;
        EXPECT_FALSE(box->text().isEmpty()) << s.box;
    }
}

TEST_F(MainControls, StartTextsShowTheNormalPreset)
{
    // The first refresh moves the bars to the NORMAL preset; their handlers write the texts.
    const std::pair<const char*, const char*> texts[] = {
        {"edInAGain", "  +0dB"},  // gain code 90
        {"edInAGate", "-90.0dB"}, // threshold 0: position 180
        {"edOut1Bal", "   +000"}, // the centre
        {"edOut1Delay", " 0.000 ms"}, {"edOut1Meter", " 0.000 M"}, {"edInAEchoLevel", "    50"},
        {"edInAEffect", "      50"},  {"edOut3Agc", "- 0.0dB"}, // code 0
        {"edInALimit", "12.0dB"},                               // code 114
        {"edInBHpFreq", "  Bypass"},                            // index 0
    };
    for (const auto& [name, text] : texts) {
        auto* box = find<QLineEdit>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text().toStdString(), text) << name;
    }
}

TEST_F(MainControls, LimitUpDownsGraphsAndPeqEditors)
{
    // The two limit up-downs and their preset-page copies share one range, -90 to 24, and the tag
    // of their channel, 0 for mic and 1 for music.
    const std::pair<const char*, int> limits[] = {
        {"udInALimit", 0}, {"udInBLimit", 1}, {"udInALimitBackup", 0}, {"udInBLimitBackup", 1}};
    for (const auto& [name, tag] : limits) {
        auto* ud = find<LUpDown>(name);
        ASSERT_NE(ud, nullptr) << name;
        EXPECT_EQ(ud->minimum(), -90) << name;
        EXPECT_EQ(ud->maximum(), 24) << name;
        EXPECT_EQ(tagOf(ud), tag) << name;
    }
    // Each up-down has its value box.
    for (const char* name : {"edInALimit", "edInBLimit", "edInALimitBackup", "edInBLimitBackup"})
        EXPECT_NE(find<QLineEdit>(name), nullptr) << name;

    const char* const graphs[] = {"fftInADraw",  "fftInBDraw",  "fftOut1Draw",
                                  "fftOut2Draw", "fftOut3Draw", "fftOut4Draw"};
    const char* const peqs[] = {"peqInAPeq",  "peqInBPeq",  "peqOut1Peq",
                                "peqOut2Peq", "peqOut3Peq", "peqOut4Peq"};
    // Bands per PEQ by tag: 7 for mic, 5 for music and 3 for each output.
    const int bands[] = {7, 5, 3, 3, 3, 3};
    // Tag t is the same index into graphs, peqs and bands, and is the tag both controls carry.
    for (int tag = 0; tag < 6; ++tag) {
        auto* graph = find<LMyFFTDraw>(graphs[tag]);
        ASSERT_NE(graph, nullptr) << graphs[tag];
        EXPECT_EQ(tagOf(graph), tag);
        // Both axes are fixed rather than auto-scaled, with Y running from -18 to 18.
        EXPECT_FALSE(graph->XAutoScale());
        EXPECT_FALSE(graph->YAutoScale());
        EXPECT_EQ(graph->YMax(), 18);
        EXPECT_EQ(graph->YMin(), -18);
        // Only the subwoofer graph, tag 4, has the narrower X range of 1000 to 2500; the others
        // span 1100 to 4096.
        const bool sub = tag == 4;
        EXPECT_EQ(graph->XMin(), sub ? 1000 : 1100) << graphs[tag];
        EXPECT_EQ(graph->XMax(), sub ? 2500 : 4096) << graphs[tag];
        EXPECT_EQ(graph->NumHorzGrid(), 5);
        EXPECT_EQ(graph->FFTNuimber(), LMyFFTDraw::n4096);
        EXPECT_EQ(graph->AxisColor(), QColor(0, 255, 0));
        EXPECT_EQ(graph->GridColor(), QColor(0, 128, 0));
        EXPECT_EQ(graph->AxisLabelFont().colour, QColor(0, 255, 0));

        auto* peq = find<TMyPEQ>(peqs[tag]);
        ASSERT_NE(peq, nullptr) << peqs[tag];
        EXPECT_EQ(tagOf(peq), tag);
        EXPECT_EQ(peq->GetChannelNumber(), bands[tag]) << peqs[tag];
    }
    // The subwoofer's PEQ title has spaces around it; the mic's has none.
    EXPECT_EQ(find<TMyPEQ>("peqOut3Peq")->title(), QStringLiteral(" PEQ "));
    EXPECT_EQ(find<TMyPEQ>("peqInAPeq")->title(), QStringLiteral("PEQ"));
}

TEST_F(MainControls, ChoicesKeysAndTitledPanels)
{
    auto* fbt = find<RadioGroup>("rgMicFbt");
    ASSERT_NE(fbt, nullptr);
    // Seven choices, from Normal to Level 6.
    ASSERT_EQ(fbt->count(), 7);
    EXPECT_EQ(fbt->itemText(0), QStringLiteral("Normal"));
    EXPECT_EQ(fbt->itemText(6), QStringLiteral("Level 6"));
    auto* select = find<RadioGroup>("rgInSelect");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(QStringList({select->itemText(0), select->itemText(1), select->itemText(2)}),
              QStringList({"AUTO", "DVD", "BGM"}));
    EXPECT_EQ(tagOf(select), 1);

    const std::tuple<const char*, const char*, int> checks[] = {{"cbCntMicBal", "Effect", 3},
                                                                {"cbOut3Sync", "Sync", 4}};
    for (const auto& [name, text, tag] : checks) {
        auto* box = find<QCheckBox>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QLatin1String(text));
        EXPECT_EQ(tagOf(box), tag);
        // NORMAL has the centre mic effect on and the subwoofer sync off.
        EXPECT_EQ(box->isChecked(), QLatin1String(name) == QLatin1String("cbCntMicBal"));
    }

    // The key buttons carry up, middle and down glyphs with tags 0, 1 and 2; the down button's
    // name is used as it stands.
    const std::tuple<const char*, const char*, int> keys[] = {
        {"bKeyUp", "\u25B2", 0}, {"bKeyNormal", "\u2593", 1}, {"bKeuDown", "\u25BC", 2}};
    for (const auto& [name, text, tag] : keys) {
        auto* button = find<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(text)) << name;
        EXPECT_EQ(tagOf(button), tag) << name;
        EXPECT_EQ(pageOf(button), QStringLiteral("tsMusic"));
    }
    // Eleven lamps, ipKey0 to ipKey10, are looked up by built name; only the middle lamp, 5, is
    // lit at start.
    for (int i = 0; i <= 10; ++i) {
        auto* pipe = find<PipeIndicator>(qPrintable(QStringLiteral("ipKey%1").arg(i)));
        ASSERT_NE(pipe, nullptr) << i;
        EXPECT_EQ(pipe->isLit(), i == 5) << i; // no key shift
    }

    // Each page holds its titled panel as a direct child, so the panel's parent is the page
    // itself.
    const std::tuple<const char*, const char*, const char*> panels[] = {
        {"tsPreset", "ipPanelGain", "Gain"},     {"tsMusic", "ipPanelInB", "Music"},
        {"tsMic", "ipPanelInA", "Mic"},          {"tsEffect", "ipPanelEffect", "Effect"},
        {"tsMain", "ipPanelOut1", "L/R"},        {"tsCenter", "ipPanelOut2", "Center"},
        {"tsSubwoofer", "ipPanelOut3", "Woofer"}};
    for (const auto& [page, name, title] : panels) {
        auto* panel = find<InstrumentPanel>(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->parentWidget()->objectName(), QLatin1String(page));
        EXPECT_EQ(panel->title(), QLatin1String(title));
    }
    // The centre panel also has a right title.
    EXPECT_EQ(find<InstrumentPanel>("ipPanelOut2")->rightTitle(), QStringLiteral("Aux"));
}

} // namespace
