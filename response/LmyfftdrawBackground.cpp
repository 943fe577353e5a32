// The faint curve behind a graph's plots: kept apart from the numbered plots so that it
// never scales the axes, never replaces a plot and is never mistaken for one.
#include "response/Lmyfftdraw.h"

#include <utility>

void LMyFFTDraw::SetBackgroundCurve(const std::vector<double>& values, const QColor& colour)
{
    TPlotListMember curve;
    curve.y = values;
    curve.x.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        curve.x[i] = static_cast<double>(i);
    curve.colour = colour;
    curve.count = static_cast<int>(values.size());
    m_backgroundCurve = std::move(curve);
    invalidate(PlotPage, m_autoRedraw);
}

void LMyFFTDraw::ClearBackgroundCurve()
{
    if (!m_backgroundCurve)
        return;
    m_backgroundCurve.reset();
    invalidate(PlotPage, m_autoRedraw);
}

const TPlotListMember* LMyFFTDraw::backgroundCurve() const
{
    return m_backgroundCurve ? &*m_backgroundCurve : nullptr;
}

void LMyFFTDraw::drawBackgroundCurve(QPainter& p, int w, int h)
{
    if (m_backgroundCurve)
        drawPlot(p, *m_backgroundCurve, w, h);
}
