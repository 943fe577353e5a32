// Values typed into the boxes beside the sliders and limit up-downs, the key shift's number
// and the notes that say why a gain or limit stopped.
#include "app/editing/EditActions.h"
#include "app/editing/ParameterEditing.h"
#include "app/editing/TypedValue.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/LazyPages.h"
#include "app/support/EditingFixture.h"
#include "controls/Lupdown.h"
#include "link/Commands.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using Bytes = std::vector<uint8_t>;
using Field = int (*)(const PresetRecord&);
// The model's value of a record field.
#define FIELD(name) [](const PresetRecord& r) { return int(r.name); }

// Replaces the box's text by typing, then ends with key (Enter unless told).
void typeInto(QLineEdit* box, const QString& text, Qt::Key key = Qt::Key_Return)
{
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
    QTest::keyClick(box, key);
}

class ValueEntryTest : public EditingTest
{
protected:
    // The position of a slider or up-down.
    int positionOf(const char* name)
    {
        if (auto* ud = window->findControl<LUpDown>(QLatin1String(name)))
            return ud->position();
        auto* bar = find<QAbstractSlider>(name);
        return bar ? bar->value() : INT_MIN;
    }

    void type(const char* box, const char* text, Qt::Key key = Qt::Key_Return)
    {
        if (auto* edit = find<QLineEdit>(box))
            typeInto(edit, QString::fromUtf8(text), key);
    }
};

struct Typed
{
    const char* box;
    const char* text;
    const char* control;
    int position;
    uint8_t code;
    Bytes data;
    const char* shown; //!< the box's text afterwards
    Field field;       //!< the model's value
    int value;
};

// From the NORMAL preset, in order: with and without units, out of range, between two
// steps, halfway (to the larger value), another unit of the same box, words.
const Typed kTyped[] = {
    // clang-format off
    {"edInAGain", "-5", "tbInAGain", 10, CM_MCS_GAIN::kCode, {0, 0, 80}, "  -5dB", FIELD(inAGain), 80},
    {"edOut1Gain", "-3 dB", "tbOut1Gain", 6, CM_MCS_GAIN::kCode, {1, 0, 84}, "  -3dB", FIELD(out1Gain), 84},
    {"edOut2GainBackup", "+20dB", "tbOut2Gain", -12, CM_MCS_GAIN::kCode, {1, 1, 102}, "  +6dB", FIELD(out2Gain), 102},
    {"edOut3Gain", "-0.3", "tbOut3GainBackup", 1, CM_MCS_GAIN::kCode, {1, 2, 89}, "  -0.5dB", FIELD(out3Gain), 89},
    {"edOut4Gain", "-30.5DB", "tbOut4Gain", 60, CM_MCS_GAIN::kCode, {1, 3, 30}, "  -30dB", FIELD(out4Gain), 30},
    {"edInALimit", "6", "udInALimitBackup", 12, CM_MCS_LIMIT::kCode, {0, 0, 102}, " 6.0dB", FIELD(inALimit), 102},
    {"edInBLimitBackup", "6.3dB", "udInBLimit", 13, CM_MCS_LIMIT::kCode, {0, 1, 103}, " 6.5dB", FIELD(inBLimit), 103},
    {"edOut1Delay", "10ms", "tbOut1Delay", -480, CM_MCS_DELAY::kCode, {1, 0, 0xE0, 0x01}, "10.000 ms", FIELD(out1Delay), 480},
    {"edOut2Meter", "3.44", "tbOut2Delay", -480, CM_MCS_DELAY::kCode, {1, 1, 0xE0, 0x01}, " 3.440 M", FIELD(out2Delay), 480},
    {"edOut4Delay", "1.72m", "tbOut4Delay", -240, CM_MCS_DELAY::kCode, {1, 3, 0xF0, 0}, " 5.000 ms", FIELD(out4Delay), 240},
    {"edOut3Delay", "250", "tbOut3Delay", -4800, CM_MCS_DELAY::kCode, {1, 2, 0xC0, 0x12}, "100.000 ms", FIELD(out3Delay), 4800},
    {"edInBGate", "-40dB", "tbInBGate", 80, CM_MCS_GATE::kCode, {0, 1, 29, 99, 0, 100}, "-40.0dB", FIELD(inBGate.threshold), 100},
    {"edInAHpFreq", "1k", "tbInAHpFreq", 170, CM_MCS_HIGH_PASS::kCode, {0, 0, 170, 0, 18}, "1.00KHz", FIELD(inAHighPass.freq), 170},
    {"edInAHpFreq", "bypass", "tbInAHpFreq", 0, CM_MCS_HIGH_PASS::kCode, {0, 0, 0, 0, 0}, "  Bypass", FIELD(inAHighPass.freq), 0},
    {"edInBHpFreq", "80", "tbInBHpFreq", 61, CM_MCS_HIGH_PASS::kCode, {0, 1, 61, 0, 18}, " 80.6Hz", FIELD(inBHighPass.freq), 61},
    // The box shows "5.40K": a bare 8 is 8 kHz.
    {"edInARvbHighCut", "8", "tbInARvbHighCut", 260, CM_MCS_LOW_PASS::kCode, {1, 3, 4, 1, 2}, "8.00K", FIELD(out4LowPass.freq), 260},
    {"edOut3LpFreq", "150Hz", "tbOut3LpFreq", 88, CM_MCS_LOW_PASS::kCode, {1, 2, 88, 0, 18}, " 150.4Hz", FIELD(out3LowPass.freq), 88},
    {"edInAEchoRepeat", "70%", "tbInAEchoRepeat", -70, CM_MCS_ECHO::kCode, {180, 0, 70, 50, 20}, "  70%", FIELD(echoRepeat), 70},
    {"edInAEchoDelay", "12.5ms", "tbInAEchoDelay", -13, CM_MCS_DELAY::kCode, {0, 0, 13, 0}, "  13 ms", FIELD(echoDelay), 13},
    {"edInARvbGain", "40", "tbInARvbGain", -40, CM_MCS_RVB::kCode, {40}, "    40", FIELD(reverbLevel), 40},
    {"edInARvbPreDelay", "120 ms", "tbInARvbPreDelay", -120, CM_MCS_RVB_PREDLY::kCode, {120}, " 120 ms", FIELD(reverbPreDelay), 120},
    {"edInAEffectBackup", "60", "tbInAEffect", -60, CM_MCS_EFFECT::kCode, {60}, "      60", FIELD(effectLevel), 60},
    {"edOut4Bal", "+50", "tbOut4Bal", 150, CM_MCS_BAL::kCode, {1, 3, 150}, "   +050", FIELD(out4Balance), 150},
    {"edOut3Agc", "-20dB", "tbOut3Agc", -20, CM_MCS_AGC::kCode, {40}, "-20.0dB", FIELD(agc), 40},
    // clang-format on
};

TEST_F(ValueEntryTest, ATypedValueMovesItsControlAndSendsOneCommand)
{
    for (const Typed& c : kTyped) {
        const std::string what = std::string(c.box) + " \"" + c.text + '"';
        window->sent.clear();
        type(c.box, c.text);
        EXPECT_EQ(positionOf(c.control), c.position) << what;
        ASSERT_EQ(window->sent.size(), 1u) << what;
        EXPECT_EQ(window->sent[0].code, c.code) << what;
        EXPECT_EQ(window->sent[0].data, c.data) << what;
        EXPECT_FALSE(window->sent[0].append) << what;
        EXPECT_EQ(text(c.box), c.shown) << what;
        EXPECT_EQ(c.field(record()), c.value) << what;
        EXPECT_FALSE(find<QLineEdit>(c.box)->isReadOnly()) << what;
    }
    // The twins follow, as after a drag.
    EXPECT_EQ(text("edOut2Gain"), "  +6dB");
    EXPECT_EQ(text("edInBLimit"), " 6.5dB");
    EXPECT_EQ(text("edOut2Delay"), "10.000 ms");
    EXPECT_EQ(text("edOut4Meter"), " 1.720 M");
}

// Text that is no value of the box, and a value the control already has, change nothing and
// send nothing; the box shows what it showed.
TEST_F(ValueEntryTest, TextThatIsNoNewValueRestoresTheBox)
{
    const std::pair<const char*, const char*> cases[] = {
        {"edOut1Gain", "abc"},
        {"edOut1Gain", ""},
        {"edOut1Gain", "1.2.3"},
        {"edOut1Gain", "3 ms"},
        {"edOut1Delay", "5 dB"},
        {"edInAEffect", "12ms"},
        // The box shows "5.40K": a bare 8 is 8 kHz.
        {"edInARvbHighCut", "bypass"},
        {"edOut1Bal", "0"},
        {"edInAGate", "-95"},
    };
    const PresetRecord before = record();
    for (const auto& [box, typed] : cases) {
        const std::string shown = text(box);
        window->sent.clear();
        type(box, typed);
        EXPECT_TRUE(window->sent.empty()) << box << " \"" << typed << '"';
        EXPECT_EQ(text(box), shown) << box << " \"" << typed << '"';
    }
    EXPECT_EQ(record(), before);
}

TEST_F(ValueEntryTest, EscapeRestoresAndLeavingTheBoxApplies)
{
    auto* box = find<QLineEdit>("edOut1Gain");
    typeInto(box, QStringLiteral("-6"), Qt::Key_Escape);
    EXPECT_EQ(text("edOut1Gain"), "  +0dB");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(window->sent.empty());
    EXPECT_EQ(record().out1Gain, 90);

    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->widgets().pcMenuTab->setCurrentWidget(window->widgets().tsMain);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("-6"));
    find<QLineEdit>("edOut1Delay")->setFocus();
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({1, 0, 78}));
    EXPECT_EQ(text("edOut1Gain"), "  -6dB");
}

// Every position of every box, typed as the box shows it, comes back to that position; so
// does the delay's distance in its millisecond box.
TEST_F(ValueEntryTest, EveryShownTextReadsBackToItsPosition)
{
    LazyPages::of(*window)->buildAll(); // every page's boxes are read
    int checked = 0;
    for (const Binding& row : window->editing().bindings().rows()) {
        auto* bar = qobject_cast<QAbstractSlider*>(row.control);
        if (!bar || !row.text)
            continue;
        std::vector<PositionText> scales{row.text};
        if (row.secondText)
            scales.push_back(row.secondText);
        // Long ranges are sampled: both ends, the first steps and every 599th.
        const int step = bar->maximum() - bar->minimum() > 400 ? 599 : 1;
        for (int p = bar->minimum(); p <= bar->maximum(); p += (p < bar->minimum() + 3) ? 1 : step)
            for (const PositionText& scale : scales) {
                const QString shown = QString::fromStdString(scale(p));
                EXPECT_EQ(TypedValue::positionOf(shown, QString::fromStdString(row.text(p)),
                                                 bar->minimum(), bar->maximum(), scales),
                          p)
                    << bar->objectName().toStdString() << " \"" << shown.toStdString() << '"';
                ++checked;
            }
        const QString last = QString::fromStdString(row.text(bar->maximum()));
        EXPECT_EQ(TypedValue::positionOf(last, last, bar->minimum(), bar->maximum(), scales),
                  bar->maximum());
    }
    EXPECT_GT(checked, 1000);
}

TEST_F(ValueEntryTest, TheKeyNumberFollowsTheButtonsAndTheRefresh)
{
    auto* number = find<QLabel>("lKeyNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), QStringLiteral("0"));
    const std::pair<const char*, const char*> presses[] = {
        {"bKeyUp", "+1"},    {"bKeyUp", "+2"},   {"bKeuDown", "+1"},
        {"bKeyNormal", "0"}, {"bKeuDown", "-1"},
    };
    for (const auto& [button, shown] : presses) {
        find<QPushButton>(button)->click();
        EXPECT_EQ(number->text(), QLatin1String(shown)) << button;
    }
    PresetRecord r = NormalRecord();
    r.keyShift = 10;
    load(r);
    EXPECT_EQ(number->text(), QStringLiteral("+5"));
    find<QPushButton>("bKeyUp")->click();
    EXPECT_EQ(number->text(), QStringLiteral("+5"));
    r.keyShift = 0;
    load(r);
    EXPECT_EQ(number->text(), QStringLiteral("-5"));
}

// A gain held at its limit and a limit held at its gain say why, on the box and in the
// status bar, in the window's language; the next free move takes the note off the box.
TEST_F(ValueEntryTest, AGainOrLimitThatStopsSaysWhy)
{
    PresetRecord r = NormalRecord();
    r.inBLimit = 84; // -3 dB
    load(r);
    type("edInBGain", "+5");
    EXPECT_EQ(positionOf("tbInBGain"), 6);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 1, 84}));
    const QString gainNote = QStringLiteral("MUSIC Gain stops at -3 dB: the MUSIC limit is -3 dB.");
    EXPECT_EQ(find<QLineEdit>("edInBGain")->toolTip(), gainNote);
    EXPECT_EQ(find<QLineEdit>("edInBGainBackup")->toolTip(), gainNote);
    EXPECT_EQ(window->statusPanelText(0), gainNote);
    type("edInBGain", "-10");
    EXPECT_TRUE(find<QLineEdit>("edInBGain")->toolTip().isEmpty());

    // The MIC gain at -5 dB; its limit cannot be typed or clicked below that.
    find<QSlider>("tbInAGain")->setValue(10);
    window->sent.clear();
    type("edInALimitBackup", "-20");
    EXPECT_EQ(positionOf("udInALimit"), -10);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 0, 80}));
    const QString limitNote =
        QStringLiteral("MIC Limit stops at -5 dB: it cannot go below the MIC gain of -5 dB.");
    EXPECT_EQ(find<QLineEdit>("edInALimit")->toolTip(), limitNote);
    EXPECT_EQ(window->statusPanelText(0), limitNote);

    window->setStatusPanelText(0, QString());
    window->widgets().Language->trigger();
    find<LUpDown>("udInALimit")->click(LUpDown::Down);
    EXPECT_EQ(window->statusPanelText(0),
              QString::fromUtf8("話筒限制器停在 -5 dB：它不能低於話筒增益 -5 dB。"));
    window->widgets().Language->trigger();
}

// Off-line a typed value is an edit like a drag: the model and the control change, and Undo
// takes it back.
TEST(ValueEntryOffLine, ATypedValueIsAnOrdinaryEdit)
{
    FakePrompts prompts;
    TfmMain window(prompts);
    ASSERT_FALSE(window.isOnLine());
    auto* box = window.findControl<QLineEdit>(QStringLiteral("edOut1Gain"));
    ASSERT_NE(box, nullptr);
    typeInto(box, QStringLiteral("-6dB"));
    EXPECT_EQ(window.model().gain(1, 0), 78);
    EXPECT_EQ(window.findControl<QSlider>(QStringLiteral("tbOut1Gain"))->value(), 12);
    ASSERT_TRUE(window.editActions().undoAction()->isEnabled());
    window.editActions().undoAction()->trigger();
    EXPECT_EQ(window.model().gain(1, 0), 90);
    EXPECT_EQ(box->text(), QStringLiteral("  +0dB"));
}

} // namespace
