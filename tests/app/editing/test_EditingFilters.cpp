#include "app/support/EditingFixture.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "link/Commands.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"

#include <QCheckBox>
#include <QSlider>
#include <QTest>
#include <cmath>

namespace {

using Bytes = std::vector<uint8_t>;

// Grid position of a frequency, worked out here from the grid's definition.
double gridPosition(double hz)
{
    return 4096.0 * std::log10(hz) / std::log10(24000.0);
}

struct FilterCase
{
    const char* bar;
    int position;
    uint8_t code;
    Bytes data; //!< group, number, index (LE), type
    const char* box;
    const char* text;
    int channel;
    int handle;      //!< handle slot on the channel's plot
    double cornerHz; //!< where the handle goes
};

TEST_F(EditingTest, FilterBarsSendShowAndMoveTheirHandle)
{
    const FilterCase cases[] = {
        {"tbInAHpFreq",
         170,
         CM_MCS_HIGH_PASS::kCode,
         {0, 0, 170, 0, 18},
         "edInAHpFreq",
         "1.00KHz",
         0,
         12,
         1000.0},
        // Off: type 0 and index 0, while the handle stays at the lowest corner, index 1.
        {"tbInAHpFreq",
         0,
         CM_MCS_HIGH_PASS::kCode,
         {0, 0, 0, 0, 0},
         "edInAHpFreq",
         "  Bypass",
         0,
         12,
         20.1464},
        {"tbInBHpFreq",
         30,
         CM_MCS_HIGH_PASS::kCode,
         {0, 1, 30, 0, 18},
         "edInBHpFreq",
         " 39.4Hz",
         1,
         12,
         39.3725},
        {"tbOut3HpFreq",
         61,
         CM_MCS_HIGH_PASS::kCode,
         {1, 2, 61, 0, 18},
         "edOut3HpFreq",
         " 80.6Hz",
         4,
         12,
         80.5856},
        {"tbOut3LpFreq",
         101,
         CM_MCS_LOW_PASS::kCode,
         {1, 2, 101, 0, 18},
         "edOut3LpFreq",
         " 203.1Hz",
         4,
         18,
         203.063},
    };
    const char* const graphs[] = {"fftInADraw", "fftInBDraw", "", "", "fftOut3Draw"};
    for (const FilterCase& c : cases) {
        window->sent.clear();
        find<QSlider>(c.bar)->setValue(c.position);
        ASSERT_EQ(window->sent.size(), 1u) << c.bar << " " << c.position;
        EXPECT_EQ(window->sent[0].code, c.code);
        EXPECT_EQ(window->sent[0].data, c.data) << c.bar << " " << c.position;
        EXPECT_EQ(text(c.box), c.text);
        const PlotSection& handle = window->plot(c.channel)->section(c.handle);
        EXPECT_NEAR(handle.frequency, c.cornerHz, 1e-3) << c.bar;
        const GraphBlock& block = find<LMyFFTDraw>(graphs[c.channel])->block(c.handle);
        EXPECT_TRUE(block.placed);
        EXPECT_EQ(block.y, 0.0);
        EXPECT_NEAR(block.x, gridPosition(c.cornerHz), 1e-3);
        // The total has been redrawn with the new filter in it.
        EXPECT_DOUBLE_EQ(window->plot(c.channel)->section(Plot::kTotalSlot).response[2000], [&] {
            double sum = 0;
            for (int slot = 0; slot <= 18; ++slot)
                sum += window->plot(c.channel)->section(slot).response[2000];
            return sum;
        }());
    }
}

TEST_F(EditingTest, ReverbHighCutAndGateHaveNoGraph)
{
    const double before = window->plot(5)->section(18).frequency;
    find<QSlider>("tbInARvbHighCut")->setValue(250);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_LOW_PASS::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({1, 3, 250, 0, 2}));
    EXPECT_EQ(text("edInARvbHighCut"), "6.35K");
    EXPECT_EQ(window->plot(5)->section(18).frequency, before);

    // The gate keeps the two values it does not edit (NORMAL MUSIC gate: 29, 99, 60).
    window->sent.clear();
    find<QSlider>("tbInBGate")->setValue(40);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_GATE::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 1, 29, 99, 0, 140}));
    EXPECT_EQ(text("edInBGate"), "-20.0dB");
}

// Types text into a band box of the editor and presses Enter, as a user would.
void enter(QLineEdit* box, const QString& entry)
{
    box->setText(entry);
    QTest::keyClick(box, Qt::Key_Return);
}

TEST_F(EditingTest, PeqBandChangeUpdatesCurveModelAndUnit)
{
    auto* peq = find<TMyPEQ>("peqInAPeq");
    peq->gainUpDown(2)->click(LUpDown::Up); // band 2: 1 kHz-ish at 0 dB -> +0.5 dB
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_PEQ::kCode);
    // NORMAL band 2: frequency index 131, Q code 24, Peak.
    EXPECT_EQ(window->sent[0].data, Bytes({0, 0, 2, 25, 131, 0, 24, 0, 0}));
    EXPECT_EQ(window->plot(0)->section(2).gain, 0.5);
    EXPECT_EQ(find<LMyFFTDraw>("fftInADraw")->block(2).y, 0.5);

    // Pressing Enter on an unchanged entry changes none of the five values: nothing goes out.
    window->sent.clear();
    enter(peq->gainEdit(2), peq->gainEdit(2)->text());
    enter(peq->frequencyEdit(4), peq->frequencyEdit(4)->text());
    EXPECT_TRUE(window->sent.empty());

    // A bypassed band is flat on the curve but keeps its marker at its gain.
    peq->bypassBox(2)->click();
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 0, 2, 24, 131, 0, 24, 0, 1}));
    EXPECT_EQ(window->plot(0)->section(2).gain, 0.0);
    EXPECT_EQ(find<LMyFFTDraw>("fftInADraw")->block(2).y, 0.5);
}

// Q 1.26 and 1.3 are two steps that read back as one code: what is stored and sent is the
// editor's own step, whichever part of the band was edited.
TEST_F(EditingTest, PeqBandsKeepTheirQStep)
{
    PresetRecord r = NormalRecord();
    r.inBPeq[1].q = 20; // 1.26
    r.inBPeq[3].q = 21; // 1.3
    load(r);
    auto* peq = find<TMyPEQ>("peqInBPeq");
    LUpDown* q = peq->qUpDown(1);
    QTest::mouseClick(q, Qt::LeftButton, Qt::NoModifier, QPoint(q->width() / 2, 2));
    EXPECT_EQ(peq->qEdit(1)->text(), QStringLiteral("1.3"));
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 1, 1, 24, 122, 0, 21, 0, 0}));
    EXPECT_EQ(record().inBPeq[1].q, 21);

    // A band loaded at 1.3 keeps it through an edit of another of its values.
    window->sent.clear();
    enter(peq->gainEdit(3), QStringLiteral("2"));
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 1, 3, 28, 213, 0, 21, 0, 0}));
    EXPECT_EQ(record().inBPeq[3].q, 21);
}

TEST_F(EditingTest, SubwooferBandAbove300HzIsHeldAt300_8Hz)
{
    auto* peq = find<TMyPEQ>("peqOut3Peq");
    enter(peq->frequencyEdit(1), QStringLiteral("400"));
    ASSERT_EQ(window->sentWith(CM_MCS_PEQ::kCode).size(), 1u);
    // NORMAL subwoofer band 1: 0 dB, Q code 40, Peak; index 118 is 300.8 Hz.
    EXPECT_EQ(window->sent.back().data, Bytes({1, 2, 1, 24, 118, 0, 40, 0, 0}));
    EXPECT_EQ(Scales::IndexOfFrequency(peq->GetFreqValue(1)), 118);
    EXPECT_NEAR(window->plot(4)->section(1).frequency, 300.8, 1e-3);
    EXPECT_EQ(window->model().peqBand(1, 2, 1).freq, 118);
}

} // namespace
