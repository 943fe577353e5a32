/*
 * Builds the binding rows the pages use. For each parameter it picks a model setter that turns a
 * control position into the model's code, an optional hold for input gains, the curve part for the
 * filters, the echo flag and the delay's distance text. make is the only entry point. setterOf and
 * holdOf choose by parameter and take the group and number from the channel.
 */
#include "app/editing/EditingRows.h"

#include "app/common/ChannelNames.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"

namespace {

// Filter type of an enabled high-pass or low-pass as this editor sets it.
constexpr int kLinkRiley24 = 18;
// The type passed to the high-pass when its position is 0.
constexpr int kBypass = 0;
// The reverb high cut is a second-order low-pass of the effect output.
constexpr int kHighCutType = 2;

// A setter of the effect chain, which takes the negated position of its bar.
ModelSetter negated(void (LUnitControl::*set)(int))
{
    // Example: a bar at position 12 stores -12, because the effect bars' positions are their
    // values negated.
    return [set](LUnitControl& model, int position) { (model.*set)(-position); };
}

ModelSetter setterOf(Param param, int channel)
{
    const int group = ChannelNames::groupOf(channel);
    const int number = ChannelNames::numberOf(channel);
    switch (param) {
    case Param::Gain:
    case Param::GainMirror:
        return [group, number](LUnitControl& m, int p) {
            m.SetGain(group, number, Scales::GainCodeOfPosition(p));
        };
    case Param::Limit:
    case Param::LimitMirror:
        return [group, number](LUnitControl& m, int p) {
            m.SetLimit(group, number, Scales::LimitCodeOfPosition(p));
        };
    case Param::Delay:
        // The delay position is negated, the same way the effect bars are.
        return [group, number](LUnitControl& m, int p) { m.SetDelay(group, number, -p); };
    case Param::HighPass:
        return [group, number](LUnitControl& m, int p) {
            // Position 0 switches the high-pass off with type kBypass. The low-pass below always
            // gets kLinkRiley24, whatever the position.
            m.SetHighPass(group, number, p > 0 ? kLinkRiley24 : kBypass, p);
        };
    case Param::LowPass:
        return [group, number](LUnitControl& m, int p) {
            m.SetLowPass(group, number, kLinkRiley24, p);
        };
    case Param::HighCut:
        // Ignores the row's channel and always writes group 1, number 3.
        return [](LUnitControl& m, int p) { m.SetLowPass(1, 3, kHighCutType, p); };
    case Param::Gate:
        return [group, number](LUnitControl& m, int p) {
            // Only the threshold is edited; the gate's other two values go back as received.
            GateSetting gate = m.gate(group, number);
            gate.threshold = static_cast<uint8_t>(Scales::GateCodeOfPosition(p));
            m.SetGate(group, number, gate);
        };
    // The echo delay travels as the delay of input channel 0.
    case Param::EchoDelay:
        return [](LUnitControl& m, int p) { m.SetDelay(0, 0, -p); };
    case Param::EchoRepeat:
        return negated(&LUnitControl::SetEchoRepeat);
    case Param::EchoDouble:
        return negated(&LUnitControl::SetEchoDouble);
    case Param::EchoLevel:
        return negated(&LUnitControl::SetEchoLevel);
    case Param::ReverbLevel:
        return negated(&LUnitControl::SetReverbLevel);
    case Param::ReverbPreDelay:
        return negated(&LUnitControl::SetReverbPreDelay);
    case Param::ReverbTime:
        return negated(&LUnitControl::SetReverbTime);
    case Param::ReverbStereo:
        return negated(&LUnitControl::SetReverbStereo);
    case Param::ReverbExciter:
        return negated(&LUnitControl::SetReverbExciter);
    case Param::Effect:
    case Param::EffectMirror:
        return negated(&LUnitControl::SetEffectLevel);
    case Param::Balance:
        return [group, number](LUnitControl& m, int p) { m.SetBalance(group, number, p); };
    case Param::Agc:
        // The bar runs -60..0 for codes 0..60.
        return [](LUnitControl& m, int p) { m.SetAgc(p + 60); };
    case Param::Sync:
        return [](LUnitControl& m, int ticked) { m.SetSync(ticked); };
    case Param::MicEffect:
        return [](LUnitControl& m, int ticked) { m.SetMicEffect(ticked); };
    case Param::Fbt:
        return [](LUnitControl& m, int item) { m.SetFbtLevel(item); };
    case Param::InputSelect:
        return [](LUnitControl& m, int item) { m.SetInputSelect(item); };
    }
    // An empty setter, reached only for a value outside the listed enumerators.
    return {};
}

// An input's gain may not rise above its limit: the bar goes back to the limit.
PositionHold holdOf(Param param, int channel)
{
    // Only the gain rows of group 0 get a hold. Every other row gets an empty function, which
    // sliderChanged takes to mean no hold.
    if ((param != Param::Gain && param != Param::GainMirror) || ChannelNames::groupOf(channel) != 0)
        return {};
    // The limit is read from the model at each call, so a later change to the limit holds the bar
    // at the new value. When the position's gain code is above the limit, the limit's own position
    // is returned.
    return [channel](const LUnitControl& m, int position) {
        const int limit = m.limit(0, channel);
        return Scales::GainCodeOfPosition(position) > limit ? Scales::GainPositionOfCode(limit)
                                                            : position;
    };
}

} // namespace

namespace EditingRows {

Binding make(Param param, int channel, QWidget* control, QWidget* box, PositionText text)
{
    Binding row;
    row.param = param;
    row.channel = channel;
    row.control = control;
    row.box = box;
    row.text = std::move(text);
    row.store = setterOf(param, channel);
    row.hold = holdOf(param, channel);
    // Only HighPass and LowPass move a curve; HighCut stays at CurvePart::None.
    if (param == Param::HighPass)
        row.curve = CurvePart::HighPass;
    else if (param == Param::LowPass)
        row.curve = CurvePart::LowPass;
    // For these three parameters, sliderChanged sends the model's EchoCommand after storing.
    row.sendsEcho =
        param == Param::EchoRepeat || param == Param::EchoDouble || param == Param::EchoLevel;
    // The distance text negates the position, the same sign flip the delay setter applies.
    if (param == Param::Delay)
        row.secondText = [](int position) { return Scales::DelayMetresText(-position); };
    return row;
}

} // namespace EditingRows
