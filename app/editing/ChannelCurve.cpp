#include "app/editing/ChannelCurve.h"

#include "app/common/ChannelNames.h"
#include "controls/PeqText.h"
#include "model/Scales.h"

#include <algorithm>

namespace ChannelCurve {
namespace {

constexpr int kLinkRiley24 = 18;
constexpr int kBypass = 0;
constexpr int kHighestType = 2;

} // namespace

EditorBand editorBand(const PeqBand& band)
{
    // The same steps the band editor's setters and getters take, so that a curve computed
    // from codes matches the one drawn from the editor to the last bit.
    const float hz = Scales::FrequencyOfIndex(band.freq);
    const float db = static_cast<float>(Scales::DbOfPeqGainCode(band.gain));
    EditorBand out;
    out.hz = PeqText::frequencyOfPosition(PeqText::frequencyPositionOfHz(hz));
    out.q = PeqText::qOfPosition(PeqText::clampTruncate(band.q, PeqText::kQMin, PeqText::kQMax));
    out.gain = PeqText::gainOfPosition(PeqText::clampTruncate(
        2.0 * static_cast<double>(db), PeqText::kGainMin, PeqText::kGainMax));
    out.type = std::clamp(static_cast<int>(band.type), 0, kHighestType);
    return out;
}

void putBand(Plot& plot, int band, const EditorBand& values, bool bypass)
{
    // A bypassed band adds nothing to the curve, but its marker keeps showing its gain.
    plot.SetSection(band, bypass ? 0.0 : values.gain, values.hz, values.q, values.type + 1);
    plot.PlaceMarker(band, values.gain, Plot::kSquare);
}

void putFilter(Plot& plot, CurvePart part, int index)
{
    if (part == CurvePart::LowPass) {
        plot.BuildFilterResponse(false, kLinkRiley24, Scales::FrequencyOfIndex(index),
                                 Plot::kLowPassFirst);
        return;
    }
    if (part != CurvePart::HighPass)
        return;
    // The stored type is not drawn: an index of 0 means off, anything else the editor's one
    // filter shape; a switched-off filter still shows its handle at the lowest corner.
    plot.BuildFilterResponse(true, index > 0 ? kLinkRiley24 : kBypass,
                             Scales::FrequencyOfIndex(index > 0 ? index : 1), Plot::kHighPassFirst);
}

std::vector<double> totalOfRecord(const PresetRecord& record, int channel)
{
    if (channel < 0 || channel >= ChannelNames::kChannels)
        return {};
    const ConstChannelFields f = FieldsOf(record, channel);
    Plot plot;
    const int bands = std::min(f.peqCount, Plot::kBandSlots);
    for (int band = 0; band < bands; ++band)
        putBand(plot, band, editorBand(f.peq[band]), (*f.bypassMask >> band) & 1);
    if (ChannelNames::hasHighPass(channel))
        putFilter(plot, CurvePart::HighPass, f.highPass->freq);
    if (ChannelNames::hasLowPass(channel))
        putFilter(plot, CurvePart::LowPass, f.lowPass->freq);
    plot.SumSections();
    const auto& total = plot.section(Plot::kTotalSlot).response;
    return std::vector<double>(total.begin(), total.end());
}

} // namespace ChannelCurve
