// A change in a channel's PEQ band editor: the band's curve, the model and the unit.
#include "app/ChannelNames.h"
#include "app/EditingSupport.h"
#include "app/Fmain.h"
#include "controls/Mypeq.h"
#include "model/Scales.h"

#include <QtGlobal>

using EditingSupport::kSubwooferBandLimit;
using EditingSupport::kSubwooferTopBand;

void TfmMain::peqInAPeqChange(QObject* Sender)
{
    auto* peq = qobject_cast<TMyPEQ*>(Sender);
    const int tag = tagOf(Sender);
    Plot* channelPlot = plot(tag);
    if (!peq || !findControl(ChannelNames::controlName("fft", tag, "Draw")) || !channelPlot)
        return;
    // GetNowIndex gives the band currently being edited in this editor.
    const int band = peq->GetNowIndex();
    // Only slots 0..6 hold bands; beyond them lie the filters' slots.
    if (band < 0 || band >= qMin(peq->GetChannelNumber(), Plot::kBandSlots))
        return;
    double frequency = peq->GetFreqValue(band);
    // On the subwoofer output, a band set above kSubwooferTopBand is pulled back to
    // kSubwooferBandLimit, both in the editor and in what is stored.
    if (tag == Out3 && frequency > kSubwooferTopBand) {
        // The correction raises this notification again; that inner one must not run.
        if (m_editing.clampGuard)
            return;
        m_editing.clampGuard = true;
        peq->SetFreqValue(band, kSubwooferBandLimit);
        m_editing.clampGuard = false;
        frequency = kSubwooferBandLimit;
    }
    const double gain = peq->GetGainValue(band);
    const double q = peq->GetQValue(band);
    const int type = peq->GetTypeValue(band);
    const bool bypass = peq->GetBypassValue(band);

    PeqBand wanted;
    // Each field is clamped into its stored width before narrowing, so a gain code of 300 is
    // stored as 255 rather than wrapping to 44.
    wanted.gain = static_cast<uint8_t>(qBound(0, Scales::PeqGainCodeOfDb(gain), 255));
    wanted.freq = static_cast<uint16_t>(
        qBound(0, Scales::IndexOfFrequency(frequency), Scales::kFreqIndexMax));
    wanted.q = static_cast<uint8_t>(qBound(0, peq->qPosition(band), Scales::kQCodeMax));
    wanted.type = static_cast<uint8_t>(qBound(0, type, 255));

    const int group = ChannelNames::groupOf(tag);
    const int number = ChannelNames::numberOf(tag);
    // An unchanged band with an unchanged bypass leaves the graph and the model alone, and a
    // refresh also stops here.
    const bool same = model().peqBand(group, number, band) == wanted &&
                      model().peqBypass(group, number, band) == bypass;
    if (same || IsUpdating())
        return;
    // A bypassed band is drawn flat with zero gain, but its marker below still sits at the set
    // gain.
    channelPlot->SetSection(band, bypass ? 0.0 : gain, frequency, q, type + 1);
    channelPlot->PlaceMarker(band, gain, Plot::kSquare);
    DrawTotal(tag);
    model().SetPeqBand(group, number, band, wanted, bypass);
}
