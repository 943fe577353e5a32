// The six response computations and the recomputation of their curves on the graphs.
#include "app/ChannelNames.h"
#include "app/Fmain.h"
#include "controls/Mypeq.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"

namespace {

constexpr int kLinkRiley24 = 18;
constexpr int kBypass = 0;

// The channel of a response graph, or -1 for anything else.
int channelOfGraph(QObject* graph)
{
    if (!qobject_cast<LMyFFTDraw*>(graph))
        return -1;
    const int tag = tagOf(graph);
    return tag >= 0 && tag < ChannelNames::kChannels ? tag : -1;
}

} // namespace

void TfmMain::createPlots()
{
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel) {
        // Without its graph a plot still computes, so the handlers need no special case.
        auto* graph = findControl<LMyFFTDraw>(ChannelNames::controlName("fft", channel, "Draw"));
        m_plots[channel] = std::make_unique<Plot>(graph);
    }
}

Plot* TfmMain::plot(int channel) const
{
    return channel >= 0 && channel < ChannelNames::kChannels ? m_plots[channel].get() : nullptr;
}

void TfmMain::DrawTotal(int channel)
{
    if (Plot* p = plot(channel))
        p->DrawTotal();
}

void TfmMain::BuildFilterResponse(bool isHighPass, int typeCode, double frequencyHz, int firstSlot,
                                  int channel)
{
    if (Plot* p = plot(channel))
        p->BuildFilterResponse(isHighPass, typeCode, frequencyHz, firstSlot);
}

void TfmMain::UpdatePeqResponse(QObject* graph)
{
    const int channel = channelOfGraph(graph);
    Plot* channelPlot = plot(channel);
    auto* peq = findControl<TMyPEQ>(ChannelNames::controlName("peq", channel, "Peq"));
    if (!channelPlot || !peq)
        return;
    const int bands = qMin(peq->GetChannelNumber(), Plot::kBandSlots);
    for (int band = 0; band < bands; ++band) {
        const double gain = peq->GetGainValue(band);
        // A bypassed band adds nothing to the curve, but its marker keeps showing its gain.
        channelPlot->SetSection(band, peq->GetBypassValue(band) ? 0.0 : gain,
                                peq->GetFreqValue(band), peq->GetQValue(band),
                                peq->GetTypeValue(band) + 1);
        channelPlot->PlaceMarker(band, gain, Plot::kSquare);
    }
    channelPlot->DrawTotal();
}

void TfmMain::UpdateHighPassResponse(QObject* graph)
{
    const int channel = channelOfGraph(graph);
    if (!plot(channel) || !ChannelNames::hasHighPass(channel))
        return;
    // The stored type is not drawn: an index of 0 means off, anything else the editor's
    // one filter shape.
    const int index =
        model().highPass(ChannelNames::groupOf(channel), ChannelNames::numberOf(channel)).freq;
    if (index == 0)
        BuildFilterResponse(true, kBypass, Scales::FrequencyOfIndex(1), Plot::kHighPassFirst,
                            channel);
    else
        BuildFilterResponse(true, kLinkRiley24, Scales::FrequencyOfIndex(index),
                            Plot::kHighPassFirst, channel);
    DrawTotal(channel);
}

void TfmMain::UpdateLowPassResponse(QObject* graph)
{
    const int channel = channelOfGraph(graph);
    if (!plot(channel) || !ChannelNames::hasLowPass(channel))
        return;
    const int index =
        model().lowPass(ChannelNames::groupOf(channel), ChannelNames::numberOf(channel)).freq;
    BuildFilterResponse(false, kLinkRiley24, Scales::FrequencyOfIndex(index), Plot::kLowPassFirst,
                        channel);
    DrawTotal(channel);
}
