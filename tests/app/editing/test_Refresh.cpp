/*
 * Loads records into the fixture's window and checks that refresh shows every field on every
 * control, curve and graph, while sending nothing and leaving the model as loaded.
 * everythingChanged builds a record that differs from NORMAL in each field, using changeBands for
 * the equalizer bands. Further tests cover a refresh after edits, edge values, controls deleted
 * before the load, subwoofer bands held at 300.8 Hz, and key buttons stepping from the loaded key.
 */
#include "app/common/RadioGroup.h"
#include "app/pages/MainWidgets.h"
#include "app/support/EditingFixture.h"
#include "controls/ClickPanel.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "link/Commands.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"
#include "widgets/PipeIndicator.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// Gives each band distinct values: band b gets gain 30 + 2b, frequency index lowestFreq + 20b, Q
// code 50 + b and types[b]. For input A (lowest 60), band 1 is gain 32, index 80, Q 51.
template <std::size_t N>
void changeBands(std::array<PeqBand, N>& bands, std::array<uint8_t, N> types, int lowestFreq)
{
    for (std::size_t b = 0; b < N; ++b)
        bands[b] = {static_cast<uint8_t>(30 + 2 * b), static_cast<uint16_t>(lowestFreq + 20 * b),
                    static_cast<uint8_t>(50 + b), types[b]};
}

// A record in which every field differs from NORMAL, each within its control's range.
PresetRecord everythingChanged()
{
    PresetRecord r = NormalRecord();
    r.name = {'T', 'E', 'S', 'T', 'I', 'N', 'G'};
    r.fbtLevel = 4;
    r.inAHighPass = {17, 120};
    r.inAGate = {30, 100, 50};
    r.inAGain = 70;
    changeBands(r.inAPeq, {0, 1, 2, 1, 2, 1, 0}, 60);
    changeBands(r.out4Peq, {0, 2, 1}, 30);
    r.inALimit = 100;
    r.echoDelay = 300;
    r.echoRepeat = 40;
    r.echoLevel = 70;
    r.echoDouble = 35;
    r.reverbPreDelay = 100;
    r.reverbTime = 60;
    r.reverbLevel = 80;
    r.reverbStereo = 20;
    r.reverbExciter = 33;
    r.out4LowPass = {1, 220};
    r.effectLevel = 77;
    r.inBHighPass = {17, 90};
    r.inBGate = {28, 98, 100};
    r.inBGain = 60;
    changeBands(r.inBPeq, {1, 1, 2, 2, 1}, 70);
    r.inBLimit = 80;
    r.out1Balance = 150;
    changeBands(r.out1Peq, {1, 2, 1}, 80);
    r.out1Gain = 80;
    r.out1Delay = 960;
    r.out2Balance = 50;
    r.micEffect = 0;
    changeBands(r.out2Peq, {2, 1, 2}, 90);
    r.out2Gain = 75;
    r.out2Delay = 1200;
    changeBands(r.out3Peq, {2, 1, 1}, 25); // up to index 65: below 300 Hz
    r.out3HighPass = {17, 30};
    r.out3LowPass = {17, 90};
    r.agc = 20;
    r.out3Gain = 85;
    r.out3Balance = 120;
    r.sync = 1;
    r.out3Delay = 2400;
    r.out4Balance = 180;
    r.out4Gain = 95;
    r.out4Delay = 4800;
    // Bit b of each channel's mask bypasses band b, so 0x05 bypasses input A's bands 0 and 2.
    r.peqBypass = {0x05, 0x0A, 0x01, 0x02, 0x04, 0x03};
    r.inputSelect = 2;
    r.keyShift = 8;
    r.mute = 1;
    return r;
}

struct SliderExpectation
{
    const char* bar;
    int position;
    const char* box;
    std::string text;
};

TEST_F(EditingTest, RefreshShowsEveryFieldOnEveryControlAndLeavesTheModelAlone)
{
    const PresetRecord r = everythingChanged();
    // A record equal to NORMAL would let every check below pass without showing that the refresh
    // moved anything.
    ASSERT_NE(r, NormalRecord());
    window->session().currentPresetNumber = 7;
    load(r);

    // Refresh must write nothing back: the model still holds the loaded record, nothing was sent,
    // and the updating flag is down again.
    EXPECT_EQ(record(), r);
    EXPECT_TRUE(window->sent.empty());
    EXPECT_FALSE(window->IsUpdating());
    EXPECT_EQ(window->widgets().edPresetNum->text(), QStringLiteral("U04"));
    EXPECT_EQ(window->widgets().edPreset->text(), QStringLiteral("TESTING"));

    // Gain bars sit at 90 minus the code, so 70 gives 20 (-10 dB). Echo, reverb, effect and delay
    // bars hold their value negated. Balance text is the position minus 100. Delays are samples at
    // 48 to the millisecond.
    const SliderExpectation sliders[] = {
        {"tbInAHpFreq", 120, "edInAHpFreq", " 315.0Hz"},
        {"tbInAGate", 130, "edInAGate", "-65.0dB"},
        {"tbInAGain", 20, "edInAGain", "  -10dB"},
        {"tbInAGainBackup", 20, "edInAGainBackup", "  -10dB"},
        {"tbInAEchoDelay", -300, "edInAEchoDelay", " 300 ms"},
        {"tbInAEchoLevel", -70, "edInAEchoLevel", "    70"},
        {"tbInAEchoRepeat", -40, "edInAEchoRepeat", "  40%"},
        {"tbInAEchoDouble", -35, "edInAEchoDouble", "  35%"},
        {"tbInARvbGain", -80, "edInARvbGain", "    80"},
        {"tbInARvbPreDelay", -100, "edInARvbPreDelay", " 100 ms"},
        {"tbInARvbTime", -60, "edInARvbTime", "  60ms"},
        {"tbInARvbStereo", -20, "edInARvbStereo", "  20 ms"},
        {"tbInARvbExciter", -33, "edInARvbExciter", "    33"},
        {"tbInARvbHighCut", 220, "edInARvbHighCut", "3.17K"},
        {"tbInAEffect", -77, "edInAEffect", "      77"},
        {"tbInAEffectBackup", -77, "edInAEffectBackup", "      77"},
        {"tbInBHpFreq", 90, "edInBHpFreq", " 157.5Hz"},
        {"tbInBGate", 80, "edInBGate", "-40.0dB"},
        {"tbInBGain", 30, "edInBGain", "  -15dB"},
        {"tbInBGainBackup", 30, "edInBGainBackup", "  -15dB"},
        {"tbOut1Bal", 150, "edOut1Bal", "   +050"},
        {"tbOut1Gain", 10, "edOut1Gain", "  -5dB"},
        {"tbOut1GainBackup", 10, "edOut1GainBackup", "  -5dB"},
        {"tbOut1Delay", -960, "edOut1Delay", "20.000 ms"},
        {"tbOut2Bal", 50, "edOut2Bal", "   -050"},
        {"tbOut2Gain", 15, "edOut2Gain", "  -7.5dB"},
        {"tbOut2GainBackup", 15, "edOut2GainBackup", "  -7.5dB"},
        {"tbOut2Delay", -1200, "edOut2Delay", "25.000 ms"},
        {"tbOut3HpFreq", 30, "edOut3HpFreq", " 39.4Hz"},
        {"tbOut3LpFreq", 90, "edOut3LpFreq", " 157.5Hz"},
        {"tbOut3Agc", -40, "edOut3Agc", "-10.0dB"},
        {"tbOut3Gain", 5, "edOut3Gain", "  -2.5dB"},
        {"tbOut3GainBackup", 5, "edOut3GainBackup", "  -2.5dB"},
        {"tbOut3Bal", 120, "edOut3Bal", "   +020"},
        {"tbOut3Delay", -2400, "edOut3Delay", "50.000 ms"},
        {"tbOut4Bal", 180, "edOut4Bal", "   +080"},
        {"tbOut4Gain", -5, "edOut4Gain", "  +2.5dB"},
        {"tbOut4GainBackup", -5, "edOut4GainBackup", "  +2.5dB"},
        {"tbOut4Delay", -4800, "edOut4Delay", "100.000 ms"},
    };
    for (const SliderExpectation& s : sliders) {
        EXPECT_EQ(find<QSlider>(s.bar)->value(), s.position) << s.bar;
        EXPECT_EQ(text(s.box), s.text) << s.box;
    }
    // The metre boxes follow the delays: 960 samples is 20 ms, 6.880 M, and 4800 samples is 100
    // ms, 34.400 M.
    EXPECT_EQ(text("edOut1Meter"), " 6.880 M");
    EXPECT_EQ(text("edOut4Meter"), "34.400 M");

    // Limit positions are code minus 90: 100 gives 10 (5.0 dB) and 80 gives -10 (-5.0 dB), on both
    // pages.
    const std::pair<const char*, int> limits[] = {{"udInALimit", 10},
                                                  {"udInALimitBackup", 10},
                                                  {"udInBLimit", -10},
                                                  {"udInBLimitBackup", -10}};
    for (const auto& [name, position] : limits)
        EXPECT_EQ(find<LUpDown>(name)->position(), position) << name;
    EXPECT_EQ(text("edInALimit"), " 5.0dB");
    EXPECT_EQ(text("edInALimitBackup"), " 5.0dB");
    EXPECT_EQ(text("edInBLimit"), "-5.0dB");
    EXPECT_EQ(text("edInBLimitBackup"), "-5.0dB");

    // Every band of every editor, read back through the editor's getters.
    const char* const editors[] = {"peqInAPeq",  "peqInBPeq",  "peqOut1Peq",
                                   "peqOut2Peq", "peqOut3Peq", "peqOut4Peq"};
    for (int channel = 0; channel < 6; ++channel) {
        auto* peq = find<TMyPEQ>(editors[channel]);
        const auto f = FieldsOf(r, channel);
        // Each band is read back through the editor's getters and converted back to codes. Gain is
        // counted in 0.5 dB steps from code 24, and bypass is bit b of the channel's mask.
        for (int b = 0; b < f.peqCount; ++b) {
            const PeqBand& band = f.peq[b];
            EXPECT_EQ(Scales::IndexOfFrequency(peq->GetFreqValue(b)), band.freq) << channel << b;
            EXPECT_EQ(peq->GetGainValue(b), (band.gain - 24) * 0.5) << channel << b;
            EXPECT_EQ(Scales::QCodeOfQ(peq->GetQValue(b)), band.q) << channel << b;
            EXPECT_EQ(peq->GetTypeValue(b), band.type) << channel << b;
            EXPECT_EQ(peq->GetBypassValue(b), bool((*f.bypassMask >> b) & 1)) << channel << b;
        }
    }

    EXPECT_EQ(find<RadioGroup>("rgMicFbt")->itemIndex(), 4);
    EXPECT_EQ(find<RadioGroup>("rgInSelect")->itemIndex(), 2);
    EXPECT_FALSE(find<QCheckBox>("cbCntMicBal")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("cbOut3Sync")->isChecked());
    EXPECT_EQ(find<QLabel>("lCntMic")->text(), QStringLiteral("  Mic"));
    // Key shift 8 lights pipe 8 and no other.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(find<PipeIndicator>(qPrintable(QStringLiteral("ipKey%1").arg(i)))->isLit(),
                  i == 8)
            << i;
    EXPECT_TRUE(window->widgets().plInAMute->isLowered());
    EXPECT_EQ(window->widgets().plInAMute->color(), QColor(Qt::red));

    // The curves follow: bands (bypassed ones flat), filter handles, the totals.
    const Plot* mic = window->plot(0);
    // Input A's mask 0x05 bypasses band 0, so its section is flat. Band 1 has gain code 32, which
    // is (32 - 24) * 0.5 = 4.0 dB.
    EXPECT_EQ(mic->section(0).gain, 0.0); // band 0 bypassed
    EXPECT_EQ(mic->section(1).gain, 4.0);
    // Slot 12 holds the high-pass handle and slot 18 the low-pass one, each at the frequency of
    // its loaded index.
    EXPECT_NEAR(mic->section(12).frequency, Scales::FrequencyOfIndex(120), 1e-9);
    EXPECT_NEAR(window->plot(1)->section(12).frequency, Scales::FrequencyOfIndex(90), 1e-9);
    EXPECT_NEAR(window->plot(4)->section(12).frequency, Scales::FrequencyOfIndex(30), 1e-9);
    EXPECT_NEAR(window->plot(4)->section(18).frequency, Scales::FrequencyOfIndex(90), 1e-9);
    const char* const graphs[] = {"fftInADraw",  "fftInBDraw",  "fftOut1Draw",
                                  "fftOut2Draw", "fftOut3Draw", "fftOut4Draw"};
    // Each graph's total plot has 4096 points. A sampled point must equal the total slot's
    // response, which shows the graph was redrawn from the refreshed model.
    for (int channel = 0; channel < 6; ++channel) {
        const TPlotListMember* total =
            find<LMyFFTDraw>(graphs[channel])->findPlot(Plot::kTotalPlotNumber);
        ASSERT_NE(total, nullptr) << channel;
        ASSERT_EQ(total->count, 4096);
        EXPECT_EQ(total->y[2805], window->plot(channel)->section(Plot::kTotalSlot).response[2805]);
    }
}

TEST_F(EditingTest, RefreshAfterEditsPutsEveryControlBackWithoutSending)
{
    load(everythingChanged());
    // Raising the mute panel directly leaves the record's mute at 1, which is why the refresh
    // below lowers it again.
    find<QSlider>("tbInAGain")->setValue(40);
    find<QSlider>("tbOut3LpFreq")->setValue(3);
    find<QCheckBox>("cbOut3Sync")->click();
    window->widgets().plInAMute->setLowered(false);
    window->sent.clear();
    const PresetRecord edited = record();

    // Refresh restores every control from the model without sending or changing it. The Gain page
    // twin picks up 40, and position 3 of the low pass reads 21.1Hz.
    window->RefreshFromModel();
    EXPECT_TRUE(window->sent.empty());
    EXPECT_EQ(record(), edited);
    EXPECT_EQ(find<QSlider>("tbInAGainBackup")->value(), 40);
    EXPECT_EQ(text("edOut3LpFreq"), " 21.1Hz");
    EXPECT_TRUE(window->widgets().plInAMute->isLowered());
}

TEST_F(EditingTest, RefreshEdgeValues)
{
    PresetRecord r = NormalRecord();
    // Index 0 turns the high pass off: the box reads Bypass, while the handle sits at the lowest
    // corner, index 1, with its marker at 0.
    r.inAHighPass = {18, 0}; // off
    r.inALimit = 0;          // -60 dB
    r.inAGain = 0;
    r.micEffect = 1;
    load(r);
    EXPECT_EQ(text("edInAHpFreq"), "  Bypass");
    EXPECT_NEAR(window->plot(0)->section(12).frequency, Scales::FrequencyOfIndex(1), 1e-9);
    EXPECT_EQ(find<LMyFFTDraw>("fftInADraw")->block(12).y, 0.0);
    // The limit shows the dB the unit applies to code 0, as a click to it would.
    EXPECT_EQ(find<LUpDown>("udInALimit")->position(), -90);
    EXPECT_EQ(text("edInALimit"), "-60.0dB");
    EXPECT_EQ(text("edInALimitBackup"), "-60.0dB");
    EXPECT_TRUE(find<QCheckBox>("cbCntMicBal")->isChecked());

    r.micEffect = 0;
    load(r);
    EXPECT_FALSE(find<QCheckBox>("cbCntMicBal")->isChecked());
    // A further refresh of this record sends nothing.
    window->RefreshFromModel();
    EXPECT_TRUE(window->sent.empty());
}

TEST_F(EditingTest, RefreshLowersTheUpdatingFlagEvenWithControlsMissing)
{
    // Refresh must step over controls that have been deleted and still finish: the updating flag
    // goes down and the model keeps the loaded record.
    delete find<QSlider>("tbInAGate");
    delete find<TMyPEQ>("peqInBPeq");
    delete find<LUpDown>("udInBLimitBackup");
    delete window->findControl(QStringLiteral("ipKey8"));
    PresetRecord r = everythingChanged();
    load(r);
    EXPECT_FALSE(window->IsUpdating());
    EXPECT_EQ(record(), r);
    // The controls that are still there show the record.
    EXPECT_EQ(find<QSlider>("tbOut4Delay")->value(), -4800);
    EXPECT_EQ(find<LUpDown>("udInBLimit")->position(), -10);
}

// The unit takes no subwoofer band above 300 Hz. Each loaded one, not only the editor's
// current band, is held at 300.8 Hz in the model, the editor and the curve; the unit gets
// every held band once the refresh is over, appended so that none replaces another.
TEST_F(EditingTest, RefreshHoldsEverySubwooferBandAbove300Hz)
{
    PresetRecord r = NormalRecord();
    // Indexes 150 and 200 are both above 118, the 300.8 Hz hold, so both bands must be pulled down
    // to it.
    r.out3Peq[1].freq = 150;
    r.out3Peq[2].freq = 200;
    r.peqBypass[5] = 0x04; // the subwoofer's mask: band 2 bypassed
    receive(r);
    window->RefreshFromModel();

    auto* peq = find<TMyPEQ>("peqOut3Peq");
    for (int band : {1, 2}) {
        EXPECT_EQ(record().out3Peq[band].freq, 118) << band;
        EXPECT_EQ(Scales::IndexOfFrequency(peq->GetFreqValue(band)), 118) << band;
        EXPECT_NEAR(window->plot(4)->section(band).frequency, Scales::FrequencyOfIndex(118), 1e-3)
            << band;
    }
    // Band 0 is below the hold and must stay exactly as loaded.
    EXPECT_EQ(record().out3Peq[0], NormalRecord().out3Peq[0]);
    // NORMAL subwoofer bands: 0 dB, Q code 40, Peak.
    ASSERT_EQ(window->sent.size(), 2u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_PEQ::kCode);
    EXPECT_EQ(window->sent[0].data, (std::vector<uint8_t>{1, 2, 1, 24, 118, 0, 40, 0, 0}));
    // The last byte is 1 because the subwoofer's mask bypasses band 2.
    EXPECT_EQ(window->sent[1].data, (std::vector<uint8_t>{1, 2, 2, 24, 118, 0, 40, 0, 1}));
    EXPECT_TRUE(window->sent[0].append);
    EXPECT_TRUE(window->sent[1].append);
    EXPECT_FALSE(window->IsUpdating());
}

TEST_F(EditingTest, KeyButtonsStepFromTheLoadedKey)
{
    PresetRecord r = NormalRecord();
    r.keyShift = 3;
    load(r);
    find<QPushButton>("bKeyUp")->click();
    // Up steps from the loaded key 3, giving 4.
    EXPECT_EQ(window->keyWorkingValue(), 4);
    r.keyShift = 8;
    load(r);
    // Only the loaded key's pipe is lit, and the buttons step from it.
    EXPECT_EQ(window->keyWorkingValue(), 8);
    // The up handler is called with the down button as its sender and steps down from 8 to 7, so
    // the direction follows the sender rather than the handler.
    window->bKeyUpClick(find<QObject>("bKeuDown"));
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, std::vector<uint8_t>{7});
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(find<PipeIndicator>(qPrintable(QStringLiteral("ipKey%1").arg(i)))->isLit(),
                  i == 7)
            << i;
}

} // namespace
