/*
 * Keeps a copy of the other slot's preset record and draws each channel's total response from it,
 * faint, behind that channel's graph. show stores the record and draws on every channel. showOn
 * draws on one channel and is called again as graphs appear.
 */
#include "app/editing/OtherSlotCurves.h"

#include "app/common/ChannelNames.h"
#include "app/editing/ChannelCurve.h"
#include "app/editing/EditingBindings.h"
#include "response/Fprocess.h"
#include "response/Lmyfftdraw.h"

namespace {

/// Enough to see the shape on the black plot, little enough to stay behind the curve.
constexpr int kAlpha = 110;

} // namespace

OtherSlotCurves::OtherSlotCurves(const BindingTable& table) : m_table(table)
{}

QColor OtherSlotCurves::colour()
{
    const Rgb total = Plot::TotalColour();
    return QColor(total.red, total.green, total.blue, kAlpha);
}

void OtherSlotCurves::show(const PresetRecord& record)
{
    m_record = record;
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel)
        showOn(channel);
}

void OtherSlotCurves::showOn(int channel) const
{
    // Nothing is drawn until show has kept a record.
    if (!m_record)
        return;
    if (LMyFFTDraw* graph = m_table.channel(channel).graph)
        graph->SetBackgroundCurve(ChannelCurve::totalOfRecord(*m_record, channel), colour());
}
