#include "app/editing/RefreshSteps.h"

#include "app/common/ChannelNames.h"
#include "app/common/PresetNames.h"
#include "app/common/RadioGroup.h"
#include "app/editing/EditingSupport.h"
#include "app/editing/KeyNumber.h"
#include "app/editing/ParameterEditing.h"
#include "controls/ClickPanel.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"
#include "widgets/PipeIndicator.h"

#include <QCheckBox>
#include <QLineEdit>

namespace RefreshSteps {

namespace {

constexpr int kKeyPipes = 11;
constexpr int kAgcOffset = 60;

// Reads the model and sets the bound controls.
class Refresher
{
public:
    Refresher(ParameterEditing& editing, const QWidget* page)
        : m_table(editing.bindings()), m_model(editing.model()), m_page(page)
    {}

    // Whether a widget is one this refresh sets: any that exists, or only those on its page.
    bool covers(const QWidget* widget) const
    {
        return widget && (!m_page || m_page->isAncestorOf(widget));
    }

    // The control of a parameter's row, or nullptr when its page is not built, it was
    // destroyed, or it is not on the page being set.
    template <typename T> T* control(Param param, int channel) const
    {
        const Binding* row = m_table.row(param, channel);
        return row && covers(row->control) ? qobject_cast<T*>(row->control) : nullptr;
    }

    // Moves a track bar; its own handler runs when the position changes. Returns the
    // position the bar ended at (it keeps within its range), or the wanted one.
    int move(Param param, int channel, int position)
    {
        auto* bar = control<QAbstractSlider>(param, channel);
        if (!bar)
            return position;
        bar->setValue(position);
        return bar->value();
    }

    void text(Param param, int channel, const std::string& value)
    {
        if (const Binding* row = m_table.row(param, channel); row && covers(row->box))
            BindingText::set(row->box, QString::fromStdString(value));
    }

    void tick(Param param, int channel, bool ticked)
    {
        if (auto* box = control<QCheckBox>(param, channel))
            box->setChecked(ticked);
    }

    void choose(Param param, int channel, int item)
    {
        if (auto* group = control<RadioGroup>(param, channel))
            group->setItemIndex(item);
    }

    // Every band of the channel's PEQ editor, from the channel's bands and bypass bits.
    void bands(int channel)
    {
        TMyPEQ* peq = m_table.channel(channel).peq;
        if (!covers(peq))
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
    void inputHighPass(int channel)
    {
        const int index = move(Param::HighPass, channel, m_model.highPass(0, channel).freq);
        text(Param::HighPass, channel, Scales::InputHighPassText(index));
    }

    void gate(int channel)
    {
        const int position = move(Param::Gate, channel,
                                  Scales::GatePositionOfCode(m_model.gate(0, channel).threshold));
        text(Param::Gate, channel, Scales::GateText(position));
    }

    void gain(int channel)
    {
        move(Param::Gain, channel,
             Scales::GainPositionOfCode(
                 m_model.gain(ChannelNames::groupOf(channel), ChannelNames::numberOf(channel))));
    }

    // Both limit up-downs of an input and their texts. The text is the one a click
    // writes: the dB the unit applies, which below -30 dB runs in whole dB.
    void limit(int channel)
    {
        const int position = Scales::LimitPositionOfCode(m_model.limit(0, channel));
        int shown = position;
        for (Param kind : {Param::Limit, Param::LimitMirror})
            if (auto* ud = control<LUpDown>(kind, channel)) {
                ud->setPosition(position);
                shown = ud->position();
            }
        for (Param kind : {Param::Limit, Param::LimitMirror})
            text(kind, channel, Scales::LimitTextClicked(shown));
    }

    void balance(int channel)
    {
        move(Param::Balance, channel,
             m_model.balance(ChannelNames::groupOf(channel), ChannelNames::numberOf(channel)));
    }

    void delay(int channel)
    {
        move(Param::Delay, channel,
             -m_model.delay(ChannelNames::groupOf(channel), ChannelNames::numberOf(channel)));
    }

    // A subwoofer filter bar and its text, which always reads in Hz.
    void subwooferFilter(Param param, int index)
    {
        const int position = move(param, Out3, index);
        text(param, Out3, Scales::SubwooferFreqText(Scales::FrequencyOfIndex(position)));
    }

    const BindingTable& m_table;
    const LUnitControl& m_model;
    const QWidget* m_page;
};

} // namespace

void micInput(ParameterEditing& editing, const QWidget* page)
{
    Refresher r(editing, page);
    const LUnitControl& m = r.m_model;
    r.choose(Param::Fbt, InA, m.fbtLevel());
    r.inputHighPass(InA);
    r.gate(InA);
    r.gain(InA);
    r.bands(InA);
    r.bands(Out4);
    r.limit(InA);
    r.move(Param::EchoDelay, InA, -m.echoDelay());
    r.move(Param::EchoLevel, InA, -m.echoLevel());
    r.move(Param::EchoRepeat, InA, -m.echoRepeat());
    r.move(Param::EchoDouble, InA, -m.echoDouble());
    r.move(Param::ReverbLevel, InA, -m.reverbLevel());
    r.move(Param::ReverbPreDelay, InA, -m.reverbPreDelay());
    r.move(Param::ReverbTime, InA, -m.reverbTime());
    r.move(Param::ReverbStereo, InA, -m.reverbStereo());
    r.move(Param::ReverbExciter, InA, -m.reverbExciter());
    const int highCut = r.move(Param::HighCut, InA, m.lowPass(1, 3).freq);
    r.text(Param::HighCut, InA, Scales::HighCutText(Scales::FrequencyOfIndex(highCut)));
    r.move(Param::Effect, InA, -m.effectLevel());
}

void musicInput(ParameterEditing& editing, const QWidget* page)
{
    Refresher r(editing, page);
    r.inputHighPass(InB);
    r.gate(InB);
    r.gain(InB);
    r.bands(InB);
    r.limit(InB);
}

std::vector<int> holdSubwooferBands(ParameterEditing& editing)
{
    LUnitControl& model = editing.model();
    const int group = ChannelNames::groupOf(Out3);
    const int number = ChannelNames::numberOf(Out3);
    const int top = Scales::IndexOfFrequency(EditingSupport::kSubwooferBandLimit);
    std::vector<int> moved;
    for (int band = 0; band < FieldsOf(model.record(), Out3).peqCount; ++band) {
        PeqBand b = model.peqBand(group, number, band);
        if (b.freq <= top)
            continue;
        b.freq = static_cast<uint16_t>(top);
        model.SetPeqBand(group, number, band, b, model.peqBypass(group, number, band));
        moved.push_back(band);
    }
    return moved;
}

void outputs(ParameterEditing& editing, const QWidget* page)
{
    Refresher r(editing, page);
    const LUnitControl& m = r.m_model;
    r.balance(Out1);
    r.bands(Out1);
    r.gain(Out1);
    r.delay(Out1);

    r.balance(Out2);
    r.tick(Param::MicEffect, Out2, m.micEffect(1, 1) == 1);
    if (const Binding* micEffect = r.m_table.row(Param::MicEffect, Out2);
        micEffect && r.covers(micEffect->box))
        BindingText::set(micEffect->box, QString::fromStdString(micEffect->text(0)));
    r.bands(Out2);
    r.gain(Out2);
    r.delay(Out2);

    r.bands(Out3);
    r.subwooferFilter(Param::HighPass, m.highPass(1, 2).freq);
    r.subwooferFilter(Param::LowPass, m.lowPass(1, 2).freq);
    r.move(Param::Agc, Out3, m.agc() - kAgcOffset);
    r.gain(Out3);
    r.balance(Out3);
    r.tick(Param::Sync, Out3, m.sync() == 1);
    r.delay(Out3);

    r.balance(Out4);
    r.gain(Out4);
    r.delay(Out4);
}

int switches(ParameterEditing& editing, const QWidget* page)
{
    Refresher r(editing, page);
    const LUnitControl& m = r.m_model;
    r.choose(Param::InputSelect, InB, m.inputSelect());

    // Exactly one pipe is lit afterwards: the key buttons step from the lit one.
    const int key = qBound(0, m.keyShift(), kKeyPipes - 1);
    for (int i = 0; i < kKeyPipes; ++i)
        if (PipeIndicator* pipe = r.m_table.pipe(i); r.covers(pipe))
            i == key ? pipe->setColor(keyPipeColor(i)) : pipe->setUnlit();
    KeyNumber::show(r.m_table, key);

    if (ClickPanel* mute = editing.bindings().mute(); mute && !page) {
        const bool muted = m.mute() == 1;
        mute->setLowered(muted);
        mute->setColor(muted ? QColor(Qt::red) : QColor());
    }
    return key;
}

void peqBands(ParameterEditing& editing, int channel)
{
    Refresher(editing, nullptr).bands(channel);
}

void page(ParameterEditing& editing, const QWidget* page)
{
    {
        const ParameterEditing::UpdatingScope updating(editing);
        micInput(editing, page);
        musicInput(editing, page);
        outputs(editing, page);
        // The key buttons keep stepping from the key the last refresh took.
        switches(editing, page);
    }
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel) {
        const QWidget* graph = editing.bindings().channel(channel).graph;
        if (graph && page->isAncestorOf(graph))
            editing.showChannel(channel);
    }
}

} // namespace RefreshSteps
