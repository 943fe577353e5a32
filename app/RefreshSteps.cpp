/*
 * Copies the model's values into the main window in separate steps: one each for the preset strip,
 * each input, the outputs and the switches, plus steps for one channel's PEQ bands and for the
 * response graphs. Each step looks up its controls by object name through the window, and a
 * control that is not found is skipped. Setting a slider or up-down fires its own change handler,
 * as a user move would. Texts are built from the position the control settled at, so each box
 * agrees with its control even when a value was clamped.
 */
#include "app/RefreshSteps.h"

#include "app/ChannelNames.h"
#include "app/EditingSupport.h"
#include "app/Fmain.h"
#include "app/PresetNames.h"
#include "app/RadioGroup.h"
#include "controls/ClickPanel.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "controls/Texts.h"
#include "model/Scales.h"
#include "widgets/PipeIndicator.h"

#include <QCheckBox>
#include <QLabel>

namespace RefreshSteps {

namespace {

constexpr int kCntMicText = 30075;
// The number of key pipe indicators, named ipKey0 to ipKey10.
constexpr int kKeyPipes = 11;
// The AGC bar position is the model's value minus this: a value of 70 puts the bar at 10.
constexpr int kAgcOffset = 60;

// Reads the model and sets the window's controls; a control that is missing is skipped.
class Refresher
{
public:
    explicit Refresher(TfmMain& window) : m_window(window), m_model(window.model()) {}

    // Moves a track bar; its own handler runs when the position changes. Returns the
    // position the bar ended at (it keeps within its range), or the wanted one.
    int move(const char* name, int position)
    {
        // A slider clamps to its range. Asking a 0 to 100 bar for 130 leaves it at 100, and 100 is
        // returned.
        auto* bar = m_window.findControl<QAbstractSlider>(QLatin1String(name));
        if (!bar)
            return position;
        bar->setValue(position);
        return bar->value();
    }

    void text(const char* name, const std::string& value)
    {
        if (auto* box = m_window.findControl<QLineEdit>(QLatin1String(name)))
            EditingSupport::setBoxText(box, value);
    }

    void tick(const char* name, bool ticked)
    {
        if (auto* box = m_window.findControl<QCheckBox>(QLatin1String(name)))
            box->setChecked(ticked);
    }

    void choose(const char* name, int item)
    {
        if (auto* group = m_window.findControl<RadioGroup>(QLatin1String(name)))
            group->setItemIndex(item);
    }

    // Every band of the channel's PEQ editor, from the channel's bands and bypass bits.
    void bands(int channel)
    {
        // Band values are converted for display: the frequency index becomes a frequency and the
        // gain code becomes dB. The band count comes from the channel's record fields.
        auto* peq = m_window.findControl<TMyPEQ>(ChannelNames::controlName("peq", channel, "Peq"));
        if (!peq)
            return;
        const int group = ChannelNames::groupOf(channel);
        const int number = ChannelNames::numberOf(channel);
        const int count = FieldsOf(m_model.record(), channel).peqCount;
        for (int band = 0; band < count; ++band) {
            const PeqBand b = m_model.peqBand(group, number, band);
            peq->SetFreqValue(band, Scales::FrequencyOfIndex(b.freq));
            peq->SetQValue(band, b.q);
            peq->SetGainValue(band, static_cast<float>(Scales::DbOfPeqGainCode(b.gain)));
            peq->SetTypeValue(band, b.type);
            peq->SetBypassValue(band, m_model.peqBypass(group, number, band));
        }
    }

    // High-pass bar and text of an input; the handler does not run while updating.
    void inputHighPass(int channel, const char* bar, const char* box)
    {
        // The text follows the index the bar settled at, not the raw model value.
        const int index = move(bar, m_model.highPass(0, channel).freq);
        text(box, Scales::InputHighPassText(index));
    }

    void gate(int channel, const char* bar, const char* box)
    {
        const int position =
            move(bar, Scales::GatePositionOfCode(m_model.gate(0, channel).threshold));
        text(box, Scales::GateText(position));
    }

    void gain(int channel, const char* bar)
    {
        move(bar, Scales::GainPositionOfCode(m_model.gain(ChannelNames::groupOf(channel),
                                                          ChannelNames::numberOf(channel))));
    }

    // Both limit up-downs of an input and their texts. The text is the one a click
    // writes: the dB the unit applies, which below -30 dB runs in whole dB.
    void limit(int channel)
    {
        // shown ends as the position of the last up-down found, after that control's own clamping;
        // if none is found it stays at the model's position. Both edit boxes get the same text.
        const int position = Scales::LimitPositionOfCode(m_model.limit(0, channel));
        int shown = position;
        for (const char* kind : {"Limit", "LimitBackup"})
            if (auto* ud =
                    m_window.findControl<LUpDown>(ChannelNames::controlName("ud", channel, kind))) {
                ud->setPosition(position);
                shown = ud->position();
            }
        for (const char* kind : {"Limit", "LimitBackup"})
            text(qPrintable(ChannelNames::controlName("ed", channel, kind)),
                 Scales::LimitTextClicked(shown));
    }

    // Balance, level and delay of an output.
    void output(int channel, const char* balance, const char* level, const char* delay)
    {
        const int group = ChannelNames::groupOf(channel);
        const int number = ChannelNames::numberOf(channel);
        // A null name skips that part, which lets callers set balance, level and delay at
        // different points.
        if (balance)
            move(balance, m_model.balance(group, number));
        if (level)
            gain(channel, level);
        // The delay bar is set to the negated value: a delay of 5 puts the bar at -5.
        if (delay)
            move(delay, -m_model.delay(group, number));
    }

    // A subwoofer filter bar and its text, which always reads in Hz.
    void subwooferFilter(const char* bar, const char* box, int index)
    {
        const int position = move(bar, index);
        // The settled position is turned back into a frequency, so the text shows what the bar
        // actually holds.
        text(box, Scales::SubwooferFreqText(Scales::FrequencyOfIndex(position)));
    }

    TfmMain& m_window;
    const LUnitControl& m_model;
};

} // namespace

void presetStrip(TfmMain& window, int presetNumber)
{
    // Either box may be absent, and each is set only when present.
    if (window.edPresetNum)
        window.edPresetNum->setText(QString::fromStdString(Scales::PresetNumberText(presetNumber)));
    // One byte per character, shown as the preset lists show the names the unit sends.
    if (window.edPreset) {
        const std::string name = window.model().name();
        // The explicit length keeps every byte of the name, zero bytes included, before it passes
        // through PresetNames::Shown.
        window.edPreset->setText(
            PresetNames::Shown(QString::fromLatin1(name.data(), qsizetype(name.size()))));
    }
}

void micInput(TfmMain& window)
{
    Refresher r(window);
    const LUnitControl& m = r.m_model;
    r.choose("rgMicFbt", m.fbtLevel());
    r.inputHighPass(InA, "tbInAHpFreq", "edInAHpFreq");
    r.gate(InA, "tbInAGate", "edInAGate");
    r.gain(InA, "tbInAGain");
    r.bands(InA);
    // The input A step also refreshes the PEQ bands of Out4.
    r.bands(Out4);
    r.limit(InA);
    // The echo, reverb and effect bars take the negated model values.
    r.move("tbInAEchoDelay", -m.echoDelay());
    r.move("tbInAEchoLevel", -m.echoLevel());
    r.move("tbInAEchoRepeat", -m.echoRepeat());
    r.move("tbInAEchoDouble", -m.echoDouble());
    r.move("tbInARvbGain", -m.reverbLevel());
    r.move("tbInARvbPreDelay", -m.reverbPreDelay());
    r.move("tbInARvbTime", -m.reverbTime());
    r.move("tbInARvbStereo", -m.reverbStereo());
    r.move("tbInARvbExciter", -m.reverbExciter());
    // The reverb high cut reads the low-pass at (1, 3), and its text follows where the bar
    // settled.
    const int highCut = r.move("tbInARvbHighCut", m.lowPass(1, 3).freq);
    r.text("edInARvbHighCut", Scales::HighCutText(Scales::FrequencyOfIndex(highCut)));
    r.move("tbInAEffect", -m.effectLevel());
}

void musicInput(TfmMain& window)
{
    Refresher r(window);
    r.inputHighPass(InB, "tbInBHpFreq", "edInBHpFreq");
    r.gate(InB, "tbInBGate", "edInBGate");
    r.gain(InB, "tbInBGain");
    r.bands(InB);
    r.limit(InB);
}

// Caps every Out3 band above the subwoofer band limit at that limit's frequency index, writing
// each change into the model with the band's bypass unchanged. Returns the 0-based numbers of the
// moved bands; an empty vector means none were above the limit.
std::vector<int> holdSubwooferBands(TfmMain& window)
{
    LUnitControl& model = window.model();
    const int group = ChannelNames::groupOf(Out3);
    const int number = ChannelNames::numberOf(Out3);
    const int top = Scales::IndexOfFrequency(EditingSupport::kSubwooferBandLimit);
    std::vector<int> moved;
    for (int band = 0; band < FieldsOf(model.record(), Out3).peqCount; ++band) {
        PeqBand b = model.peqBand(group, number, band);
        // Example: with top at index T, a band at T+5 is set to T, while a band at T or below is
        // skipped.
        if (b.freq <= top)
            continue;
        b.freq = static_cast<uint16_t>(top);
        model.SetPeqBand(group, number, band, b, model.peqBypass(group, number, band));
        moved.push_back(band);
    }
    return moved;
}

void outputs(TfmMain& window)
{
    Refresher r(window);
    const LUnitControl& m = r.m_model;
    r.output(Out1, "tbOut1Bal", nullptr, nullptr);
    r.bands(Out1);
    r.output(Out1, nullptr, "tbOut1Gain", "tbOut1Delay");

    r.output(Out2, "tbOut2Bal", nullptr, nullptr);
    // Ticked only when micEffect(1, 1) equals 1.
    r.tick("cbCntMicBal", m.micEffect(1, 1) == 1);
    if (auto* label = window.findControl<QLabel>(QStringLiteral("lCntMic")))
        label->setText(LoadText(kCntMicText));
    r.bands(Out2);
    r.output(Out2, nullptr, "tbOut2Gain", "tbOut2Delay");

    r.bands(Out3);
    r.subwooferFilter("tbOut3HpFreq", "edOut3HpFreq", m.highPass(1, 2).freq);
    r.subwooferFilter("tbOut3LpFreq", "edOut3LpFreq", m.lowPass(1, 2).freq);
    r.move("tbOut3Agc", m.agc() - kAgcOffset);
    r.output(Out3, nullptr, "tbOut3Gain", nullptr);
    r.output(Out3, "tbOut3Bal", nullptr, nullptr);
    // Ticked only when sync equals 1.
    r.tick("cbOut3Sync", m.sync() == 1);
    r.output(Out3, nullptr, nullptr, "tbOut3Delay");

    r.output(Out4, "tbOut4Bal", "tbOut4Gain", "tbOut4Delay");
}

int switches(TfmMain& window)
{
    Refresher r(window);
    const LUnitControl& m = r.m_model;
    r.choose("rgInSelect", m.inputSelect());

    // Exactly one pipe is lit afterwards: the key buttons step from the lit one.
    const int key = qBound(0, m.keyShift(), kKeyPipes - 1);
    // keyShift is held to 0..10, so 14 lights pipe 10 and -2 lights pipe 0. The bounded index is
    // also what the function returns.
    for (int i = 0; i < kKeyPipes; ++i)
        if (auto* pipe = window.findControl<PipeIndicator>(QStringLiteral("ipKey%1").arg(i)))
            i == key ? pipe->setColor(keyPipeColor(i)) : pipe->setUnlit();

    if (ClickPanel* mute = window.plInAMute) {
        // Muted only when the model's value is exactly 1; then the panel is lowered and coloured
        // red, otherwise it is raised and given an invalid QColor.
        const bool muted = m.mute() == 1;
        mute->setLowered(muted);
        mute->setColor(muted ? QColor(Qt::red) : QColor());
    }
    return key;
}

void peqBands(TfmMain& window, int channel)
{
    // A temporary Refresher, so one channel's bands can be refreshed on their own.
    Refresher(window).bands(channel);
}

void graphs(TfmMain& window)
{
    // Each graph is looked up by name every time it is used.
    const auto graph = [&window](const char* name) {
        return window.findControl(QLatin1String(name));
    };
    // Every graph gets its PEQ curve. Inputs A and B and Out3 also get the high-pass curve, and
    // Out3 additionally gets the low-pass curve.
    window.UpdatePeqResponse(graph("fftInADraw"));
    window.UpdateHighPassResponse(graph("fftInADraw"));
    window.UpdatePeqResponse(graph("fftInBDraw"));
    window.UpdateHighPassResponse(graph("fftInBDraw"));
    window.UpdatePeqResponse(graph("fftOut1Draw"));
    window.UpdatePeqResponse(graph("fftOut2Draw"));
    window.UpdatePeqResponse(graph("fftOut3Draw"));
    window.UpdateHighPassResponse(graph("fftOut3Draw"));
    window.UpdateLowPassResponse(graph("fftOut3Draw"));
    window.UpdatePeqResponse(graph("fftOut4Draw"));
}

} // namespace RefreshSteps
