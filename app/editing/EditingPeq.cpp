// A change in a channel's PEQ band editor: the band's curve, the model and the unit.
#include "app/common/ChannelNames.h"
#include "app/common/ControlLookup.h"
#include "app/editing/EditingSupport.h"
#include "app/editing/ParameterEditing.h"
#include "app/editing/RefreshSteps.h"
#include "controls/Mypeq.h"
#include "exchange/UnitBand.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"

#include <QtGlobal>

using EditingSupport::kSubwooferBandLimit;
using EditingSupport::kSubwooferTopBand;

// Finds the channel by comparing sender with each registered PEQ editor. It reads that editor's
// current band and clamps a high Out3 frequency. It encodes the band into the model's codes, and
// stores and sends it only if it differs from what the model holds.
void ParameterEditing::peqChanged(QObject* sender)
{
    int channel = -1;
    for (int c = 0; c < ChannelNames::kChannels && channel < 0; ++c)
        if (m_table.channel(c).peq == sender)
            channel = c;
    // A PEQ editor whose Tag was changed is no longer taken for its channel.
    if (channel < 0 || tagOf(sender) != channel)
        return;
    TMyPEQ* peq = m_table.channel(channel).peq;
    const int band = peq->GetNowIndex();
    // Only slots 0..6 hold bands; beyond them lie the filters' slots.
    if (band < 0 || band >= qMin(peq->GetChannelNumber(), Plot::kBandSlots))
        return;
    double frequency = peq->GetFreqValue(band);
    // An Out3 band above kSubwooferTopBand is written back into the editor at kSubwooferBandLimit
    // before it is encoded.
    if (channel == Out3 && frequency > kSubwooferTopBand) {
        // The correction raises this notification again; that inner one must not run.
        if (m_clampGuard)
            return;
        m_clampGuard = true;
        peq->SetFreqValue(band, kSubwooferBandLimit);
        m_clampGuard = false;
        frequency = kSubwooferBandLimit;
    }
    const double gain = peq->GetGainValue(band);
    const double q = peq->GetQValue(band);
    const int type = peq->GetTypeValue(band);
    const bool bypass = peq->GetBypassValue(band);

    // Each value is bounded to its field's range before narrowing: gain and type to 0..255, the
    // frequency index to 0..kFreqIndexMax and the Q position to 0..kQCodeMax, so no code can wrap.
    PeqBand wanted;
    wanted.gain = static_cast<uint8_t>(qBound(0, Scales::PeqGainCodeOfDb(gain), 255));
    wanted.freq = static_cast<uint16_t>(
        qBound(0, Scales::IndexOfFrequency(frequency), Scales::kFreqIndexMax));
    wanted.q = static_cast<uint8_t>(qBound(0, peq->qPosition(band), Scales::kQCodeMax));
    wanted.type = static_cast<uint8_t>(qBound(0, type, 255));

    const int group = ChannelNames::groupOf(channel);
    const int number = ChannelNames::numberOf(channel);
    // A notification that leaves the band's codes and bypass as the model already holds them
    // changes nothing and sends nothing. During a refresh the model is not touched either.
    const bool same = model().peqBand(group, number, band) == wanted &&
                      model().peqBypass(group, number, band) == bypass;
    if (same || m_updating)
        return;
    // The curve is drawn first and the model stored last.
    showBand(channel, band, gain, frequency, q, type, bypass);
    redraw(channel);
    model().SetPeqBand(group, number, band, wanted, bypass);
}

void ParameterEditing::applyPeqBands(int channel, const std::vector<PeqBand>& bands,
                                     const std::vector<bool>& bypass)
{
    const int group = ChannelNames::groupOf(channel);
    const int number = ChannelNames::numberOf(channel);
    // Example: given 10 bands for a channel that holds 7, count is 7. A bypass vector shorter than
    // count gives false for the missing bands.
    const int count = std::min(int(bands.size()), BandsOfChannel(channel).count);
    {
        // While the scope lasts, the model stores without sending, and the handlers that the
        // refresh triggers leave the model alone.
        const UpdatingScope updating(*this);
        for (int band = 0; band < count; ++band)
            model().SetPeqBand(group, number, band, bands[std::size_t(band)],
                               std::size_t(band) < bypass.size() && bypass[std::size_t(band)]);
        RefreshSteps::peqBands(*this, channel);
    }
    showPeq(channel);
    redraw(channel);
    // Each band is sent once the scope has ended and the editor and curve show the new bands.
    for (int band = 0; band < count; ++band)
        model().SendPeqBand(group, number, band);
}
