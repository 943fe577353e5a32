// Output delays, gates, and the filters whose corners the response graphs show.
#include "app/ChannelNames.h"
#include "app/EditingSupport.h"
#include "app/Fmain.h"
#include "model/Scales.h"

using ChannelNames::controlName;
using namespace EditingSupport;

namespace {

// Filter type of an enabled high-pass or low-pass as this editor sets it.
constexpr int kLinkRiley24 = 18;
// Sent as the type when the bar sits at index 0.
constexpr int kBypass = 0;
// The reverb high cut is a second-order low-pass of the effect output.
constexpr int kHighCutType = 2;

} // namespace

// One slider feeds two boxes, showing the delay as time and as distance; the inverted bar gives
// samples = -value, so a bar at -480 gives 480 samples.
void TfmMain::tbInADelayChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    const int tag = tagOf(Sender);
    auto* ms = findControl<QLineEdit>(controlName("ed", tag, "Delay"));
    auto* metres = findControl<QLineEdit>(controlName("ed", tag, "Meter"));
    if (!bar || !ms || !metres)
        return;
    const int samples = -bar->value();
    if (!IsUpdating())
        model().SetDelay(ChannelNames::groupOf(tag), ChannelNames::numberOf(tag), samples);
    setBoxText(ms, Scales::DelayMsText(samples));
    setBoxText(metres, Scales::DelayMetresText(samples));
}

void TfmMain::tbInAHpFreqChange(QObject* Sender)
{
    // Unlike the delay and gain handlers, this one leaves at once during a refresh, so a model
    // refresh does not rewrite the box, the graph or the model from here.
    if (IsUpdating())
        return;
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    const int tag = tagOf(Sender);
    auto* box = findControl<QLineEdit>(controlName("ed", tag, "HpFreq"));
    // Channels without a response graph or without a high-pass are skipped.
    if (!bar || !box || !plot(tag) || !ChannelNames::hasHighPass(tag))
        return;
    const int index = bar->value();
    // Index 0 switches the filter off: it sends type kBypass with the corner drawn at index 1,
    // while index 12 sends type kLinkRiley24 with the corner at FrequencyOfIndex(12).
    const int type = index > 0 ? kLinkRiley24 : kBypass;
    // A switched-off filter still shows its handle, at the lowest corner it can take.
    const double corner = Scales::FrequencyOfIndex(index > 0 ? index : 1);
    // The subwoofer output formats its corner frequency, while the inputs format from the index.
    setBoxText(box,
               tag == Out3 ? Scales::SubwooferFreqText(corner) : Scales::InputHighPassText(index));
    // The section is rebuilt before DrawTotal, so the summed curve includes the new corner.
    BuildFilterResponse(true, type, corner, Plot::kHighPassFirst, tag);
    model().SetHighPass(ChannelNames::groupOf(tag), ChannelNames::numberOf(tag), type, index);
    DrawTotal(tag);
}

void TfmMain::tbOut3LpFreqChange(QObject* Sender)
{
    if (IsUpdating())
        return;
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    const int tag = tagOf(Sender);
    auto* box = findControl<QLineEdit>(controlName("ed", tag, "LpFreq"));
    if (!bar || !box || !plot(tag) || !ChannelNames::hasLowPass(tag))
        return;
    const int index = bar->value();
    const double corner = Scales::FrequencyOfIndex(index);
    setBoxText(box, Scales::SubwooferFreqText(corner));
    // The low-pass has no off position: every index sends kLinkRiley24.
    BuildFilterResponse(false, kLinkRiley24, corner, Plot::kLowPassFirst, tag);
    model().SetLowPass(ChannelNames::groupOf(tag), ChannelNames::numberOf(tag), kLinkRiley24,
                       index);
    DrawTotal(tag);
}

void TfmMain::tbInARvbHighCutChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    auto* box = findControl<QLineEdit>(QStringLiteral("edInARvbHighCut"));
    if (!bar || !box)
        return;
    const int index = bar->value();
    setBoxText(box, Scales::HighCutText(Scales::FrequencyOfIndex(index)));
    // Goes to the model as a fixed low-pass of type kHighCutType, and no response graph is redrawn
    // for it.
    if (!IsUpdating())
        model().SetLowPass(1, 3, kHighCutType, index);
}

void TfmMain::tbInAGateChange(QObject* Sender)
{
    auto* bar = qobject_cast<QAbstractSlider*>(Sender);
    const int tag = tagOf(Sender);
    auto* box = findControl<QLineEdit>(controlName("ed", tag, "Gate"));
    if (!bar || !box)
        return;
    // The box follows the bar even during a refresh; only the model write below waits for a user
    // move.
    setBoxText(box, Scales::GateText(bar->value()));
    if (IsUpdating())
        return;
    const int group = ChannelNames::groupOf(tag);
    const int number = ChannelNames::numberOf(tag);
    // Only the threshold is edited; the gate's other two values go back as received.
    GateSetting gate = model().gate(group, number);
    // The bar position is converted to a gate code before it is stored, while the box shows the
    // text for the raw position.
    gate.threshold = static_cast<uint8_t>(Scales::GateCodeOfPosition(bar->value()));
    model().SetGate(group, number, gate);
}
