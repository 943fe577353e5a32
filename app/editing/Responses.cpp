// The six response computations, and the one way every change reaches a curve: a band, a
// filter corner or a whole channel is put on the channel's plot, which then redraws.
#include "app/common/ChannelNames.h"
#include "app/editing/ChannelCurve.h"
#include "app/editing/ParameterEditing.h"
#include "controls/Mypeq.h"
#include "model/Lunitcontrol.h"
#include "response/Lmyfftdraw.h"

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
    if (Plot* p = plot(channel))
        ChannelCurve::putBand(*p, band, {gain, hz, q, type}, bypass);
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
    if (Plot* p = plot(channel))
        ChannelCurve::putFilter(*p, part, index);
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
