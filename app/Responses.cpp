// The six response computations, and the one way every change reaches a curve: a band, a
// filter corner or a whole channel is put on the channel's plot, which then redraws.
#include "app/ChannelNames.h"
#include "app/ParameterEditing.h"
#include "controls/Mypeq.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"

namespace {

constexpr int kLinkRiley24 = 18;
constexpr int kBypass = 0;

} // namespace

void ParameterEditing::createPlots()
{
    // A plot's curve buffers take much memory: each is made with its graph's page.
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel) {
        LMyFFTDraw* graph = m_table.channel(channel).graph;
        std::unique_ptr<Plot>& slot = m_plots[std::size_t(channel)];
        if (graph && !slot)
            slot = std::make_unique<Plot>(graph);
        else if (graph && slot->graph() != graph)
            slot->setGraph(graph);
    }
}

Plot* ParameterEditing::plot(int channel) const
{
    if (channel < 0 || channel >= ChannelNames::kChannels)
        return nullptr;
    std::unique_ptr<Plot>& slot = m_plots[std::size_t(channel)];
    if (!slot && m_demand)
        m_demand(channel);
    // Without its graph a plot still computes, so the handlers need no special case.
    if (!slot)
        slot = std::make_unique<Plot>(m_table.channel(channel).graph);
    return slot.get();
}

void ParameterEditing::redraw(int channel)
{
    if (Plot* p = plot(channel))
        p->DrawTotal();
}

void ParameterEditing::showBand(int channel, int band, double gain, double hz, double q, int type,
                                bool bypass)
{
    Plot* p = plot(channel);
    if (!p)
        return;
    // A bypassed band adds nothing to the curve, but its marker keeps showing its gain.
    p->SetSection(band, bypass ? 0.0 : gain, hz, q, type + 1);
    p->PlaceMarker(band, gain, Plot::kSquare);
}

void ParameterEditing::showPeq(int channel)
{
    const TMyPEQ* peq = m_table.channel(channel).peq;
    if (!peq || !plot(channel))
        return;
    const int bands = qMin(peq->GetChannelNumber(), Plot::kBandSlots);
    for (int band = 0; band < bands; ++band)
        showBand(channel, band, peq->GetGainValue(band), peq->GetFreqValue(band),
                 peq->GetQValue(band), peq->GetTypeValue(band), peq->GetBypassValue(band));
}

void ParameterEditing::showFilter(int channel, CurvePart part, int index)
{
    Plot* p = plot(channel);
    if (!p || part == CurvePart::None)
        return;
    if (part == CurvePart::LowPass) {
        p->BuildFilterResponse(false, kLinkRiley24, Scales::FrequencyOfIndex(index),
                               Plot::kLowPassFirst);
        return;
    }
    // The stored type is not drawn: an index of 0 means off, anything else the editor's one
    // filter shape; a switched-off filter still shows its handle at the lowest corner.
    p->BuildFilterResponse(true, index > 0 ? kLinkRiley24 : kBypass,
                           Scales::FrequencyOfIndex(index > 0 ? index : 1), Plot::kHighPassFirst);
}

void ParameterEditing::showModelFilter(int channel, CurvePart part)
{
    const int group = ChannelNames::groupOf(channel);
    const int number = ChannelNames::numberOf(channel);
    if (part == CurvePart::HighPass && ChannelNames::hasHighPass(channel))
        showFilter(channel, part, model().highPass(group, number).freq);
    else if (part == CurvePart::LowPass && ChannelNames::hasLowPass(channel))
        showFilter(channel, part, model().lowPass(group, number).freq);
}

void ParameterEditing::showChannel(int channel)
{
    showPeq(channel);
    showModelFilter(channel, CurvePart::HighPass);
    showModelFilter(channel, CurvePart::LowPass);
    redraw(channel);
}
