#include "app/editing/OtherSlotCurves.h"

#include "app/common/ChannelNames.h"
#include "app/editing/ChannelCurve.h"
#include "response/Fprocess.h"
#include "response/Lmyfftdraw.h"

#include <QWidget>

namespace {

/// Enough to see the shape on the black plot, little enough to stay behind the curve.
constexpr int kAlpha = 110;

} // namespace

OtherSlotCurves::OtherSlotCurves(QWidget& window) : m_window(window)
{}

QColor OtherSlotCurves::colour()
{
    const Rgb total = Plot::TotalColour();
    return QColor(total.red, total.green, total.blue, kAlpha);
}

LMyFFTDraw* OtherSlotCurves::graph(int channel) const
{
    return m_window.findChild<LMyFFTDraw*>(ChannelNames::controlName("fft", channel, "Draw"));
}

void OtherSlotCurves::show(const PresetRecord& record)
{
    for (int channel = 0; channel < ChannelNames::kChannels; ++channel) {
        if (LMyFFTDraw* g = graph(channel))
            g->SetBackgroundCurve(ChannelCurve::totalOfRecord(record, channel), colour());
    }
}
