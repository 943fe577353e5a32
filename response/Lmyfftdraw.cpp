/*
 * Keeps the graph's state and turns each change into redraw work: plots, the note, marker blocks,
 * bounds and display properties are stored here. Each change ORs the pages it affects into
 * m_stalePages and, depending on AutoRedraw, schedules a paint with update(). Plot data enters
 * through FFTDraw, which stores index-valued x points, reruns autoscaling for each axis that has
 * it on and marks the plot and label pages. The layout is rebuilt lazily from the control's size
 * and font metrics whenever it is flagged stale or the size has changed. So the plot size,
 * plotRect and block positions follow the current size even before a paint.
 */
#include "response/Lmyfftdraw.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

using namespace GraphGeometry;

namespace {
QColor ToQColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}
} // namespace

LMyFFTDraw::LMyFFTDraw(QWidget* parent) : QWidget(parent)
{
    // All three text styles start as the same 11-pixel lime font.
    QFont font;
    font.setPixelSize(11);
    const GraphFont lime{font, QColor(0, 255, 0)};
    m_plotTitleFont = m_axisTitleFont = m_axisLabelFont = lime;
    resize(500, 250);
}

LMyFFTDraw::~LMyFFTDraw() = default;

// --- data ---------------------------------------------------------------------------------

void LMyFFTDraw::FFTDraw(const double* values, int count, int plotNumber, Rgb colour, int style)
{
    // A null array or a negative count stores an empty plot, so the later loops over count do
    // nothing.
    if (values == nullptr || count < 0)
        count = 0;
    // x is the point's index on the response grid, not a frequency.
    std::vector<double> x(count);
    for (int i = 0; i < count; ++i)
        x[i] = i;
    std::vector<double> y(values, values + count);

    auto it = std::find_if(m_plots.begin(), m_plots.end(), [plotNumber](const TPlotListMember& m) {
        return m.number == plotNumber;
    });
    if (it != m_plots.end()) {
        it->x = std::move(x);
        it->y = std::move(y);
        it->count = count;
    } else {
        m_plots.insert(m_plots.begin(),
                       TPlotListMember{std::move(x), std::move(y), ToQColor(colour),
                                       static_cast<uint8_t>(style), count, plotNumber});
    }
    // Autoscaling runs after the new points are stored, so they count, and it overwrites any
    // bounds set by hand on that axis.
    if (m_xAutoScale)
        autoscale(true);
    if (m_yAutoScale)
        autoscale(false);
    invalidate(PlotPage | LabelPages, m_autoRedraw);
}

void LMyFFTDraw::ShowNote(const std::string& text)
{
    const QString note = QString::fromStdString(text);
    // An unchanged note causes no redraw; only the plot page is marked, since the note is drawn
    // there.
    if (note == m_note)
        return;
    m_note = note;
    invalidate(PlotPage, m_autoRedraw);
}

const TPlotListMember* LMyFFTDraw::findPlot(int number) const
{
    for (const TPlotListMember& m : m_plots) {
        if (m.number == number)
            return &m;
    }
    return nullptr;
}

void LMyFFTDraw::DrawBlock(double yValue, double xValue, Rgb colour, int index, bool hidden,
                           int shape)
{
    if (index < 0 || index >= kBlockCount)
        return;
    GraphBlock& b = m_blocks[index];
    b.x = xValue;
    b.y = yValue;
    b.colour = ToQColor(colour);
    // The pixel position is taken from the layout at this moment; resizeEvent refreshes it later
    // for placed blocks.
    storePosition(b);
    b.shape = shape;
    b.hidden = hidden;
    b.placed = true;
    // A hidden block is still stored as placed and a paint is still scheduled.
    if (!hidden)
        drawImmediateBlock(b);
    update();
}

void LMyFFTDraw::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (GraphBlock& b : m_blocks) {
        if (b.placed)
            storePosition(b);
    }
    // A resize redraws every page at once, whatever AutoRedraw says.
    invalidate(AllPages, true);
}

void LMyFFTDraw::storePosition(GraphBlock& b) const
{
    const PagePoint p = toPage(b.x, b.y);
    b.screenX = p.x;
    b.screenY = p.y;
    b.pixel = QPoint(TruncatePixel(p.x), TruncatePixel(p.y));
}

QPoint LMyFFTDraw::GetBlockPos(int index) const
{
    return block(index).pixel;
}

const GraphBlock& LMyFFTDraw::block(int index) const
{
    // The blank block is default-built: pixel (0, 0), never placed.
    static const GraphBlock blank;
    return index >= 0 && index < kBlockCount ? m_blocks[index] : blank;
}

int LMyFFTDraw::GetPlotWidth() const
{
    return layout().plot.width();
}

int LMyFFTDraw::GetPlotHeight() const
{
    return layout().plot.height();
}

QRect LMyFFTDraw::plotRect() const
{
    const PixelRect& r = layout().plot;
    return QRect(r.left, r.top, r.width(), r.height());
}

void LMyFFTDraw::Redraw()
{
    invalidate(AllPages, true);
}

PagePoint LMyFFTDraw::toPage(double x, double y) const
{
    const PixelRect& r = layout().plot;
    return {ScreenX(x, m_xMin, m_xMax, r.width()), ScreenY(y, m_yMin, m_yMax, r.height())};
}

int LMyFFTDraw::bins() const
{
    return BinsOfSetting(m_fftNumber);
}

double LMyFFTDraw::halfRate() const
{
    return HalfRateOfSetting(m_sampleRate);
}

void LMyFFTDraw::autoscale(bool xAxis)
{
    RangeAccumulator range;
    for (const TPlotListMember& m : m_plots)
        range.add(xAxis ? m.x.data() : m.y.data(), m.count);
    (xAxis ? m_xMin : m_yMin) = range.min();
    (xAxis ? m_xMax : m_yMax) = range.max();
}

void LMyFFTDraw::invalidate(int pages, bool show)
{
    // Pages accumulate until drawn; show only decides whether a paint is scheduled now.
    m_stalePages |= pages;
    if (show)
        update();
}

// --- layout -------------------------------------------------------------------------------

LayoutInput LMyFFTDraw::layoutInput() const
{
    const QFontMetrics labels(m_axisLabelFont.font);
    const QFontMetrics titles(m_axisTitleFont.font);
    LayoutInput in;
    in.width = width();
    in.height = height();
    in.showXLabel = m_showXLabel;
    in.showYLabel = m_showYLabel;
    in.showXTitle = m_showXTitle;
    in.showYTitle = m_showYTitle;
    in.showPlotTitle = m_showPlotTitle;
    in.xLabelHeight = labels.height();
    // The y-label room is measured over samples spanning pi * 10^-100 .. 10^100, using the larger
    // precision and digit counts of the two axes, so any label fits.
    for (const std::string& s :
         YLabelWidthSamples(m_xLabelFormat, std::max(m_xLabelPrecision, m_yLabelPrecision),
                            std::max(m_xLabelDigits, m_yLabelDigits)))
        in.yLabelWidth =
            std::max(in.yLabelWidth, labels.horizontalAdvance(QString::fromStdString(s)));
    in.xTitleHeight = titles.height();
    in.yTitleHeight = titles.height();
    in.plotTitleHeight = QFontMetrics(m_plotTitleFont.font).height();
    return in;
}

const GraphLayout& LMyFFTDraw::layout() const
{
    // The layout members are mutable so that const readers such as GetPlotWidth rebuild it on
    // demand.
    if (m_layoutStale || size() != m_laidOutSize) {
        m_layout = LayOut(layoutInput());
        m_laidOutSize = size();
        m_layoutStale = false;
    }
    return m_layout;
}

// --- properties ---------------------------------------------------------------------------

void LMyFFTDraw::setBound(double& bound, double& low, double& high, double value)
{
    // Both bounds then pass the range rule. Example: with YMin -15, SetYMax(-15) leaves max at
    // -14. Autoscaling stays as it was and can overwrite the bound at the next FFTDraw.
    if (!std::isfinite(value))
        return;
    bound = value;
    ApplyRangeRule(low, high);
    invalidate(PlotPage | LabelPages, m_autoRedraw);
}

void LMyFFTDraw::SetYMax(double value)
{
    // bound and high both name m_yMax here; for the min setters bound and low coincide.
    setBound(m_yMax, m_yMin, m_yMax, value);
}

void LMyFFTDraw::SetYMin(double value)
{
    setBound(m_yMin, m_yMin, m_yMax, value);
}

void LMyFFTDraw::SetXMax(double value)
{
    setBound(m_xMax, m_xMin, m_xMax, value);
}

void LMyFFTDraw::SetXMin(double value)
{
    setBound(m_xMin, m_xMin, m_xMax, value);
}

void LMyFFTDraw::SetYAutoScale(bool on)
{
    m_yAutoScale = on;
    if (on)
        autoscale(false);
    invalidate(PlotPage | LabelPages, m_autoRedraw);
}

void LMyFFTDraw::SetXAutoScale(bool on)
{
    m_xAutoScale = on;
    if (on)
        autoscale(true);
    invalidate(PlotPage | LabelPages, m_autoRedraw);
}

void LMyFFTDraw::SetNumHorzGrid(int count)
{
    // A negative count becomes 0, giving no inner horizontal grid lines.
    setProperty(m_numHorzGrid, std::max(count, 0), PlotPage | LabelPages, WhenShown::IfAuto);
}

void LMyFFTDraw::SetAxisColor(const QColor& colour)
{
    // The axis colour is the one setter that schedules a paint even while AutoRedraw is off.
    setProperty(m_axisColor, colour, PlotPage, WhenShown::AtOnce);
}

void LMyFFTDraw::SetHorzTickLength(int length)
{
    setProperty(m_horzTickLength, std::max(length, 0), PlotPage, WhenShown::IfAuto);
}

void LMyFFTDraw::SetVertTickLength(int length)
{
    setProperty(m_vertTickLength, std::max(length, 0), PlotPage, WhenShown::IfAuto);
}

void LMyFFTDraw::SetShowHorzGrid(bool show)
{
    setProperty(m_showHorzGrid, show, PlotPage, WhenShown::IfAuto);
}

void LMyFFTDraw::SetShowVertGrid(bool show)
{
    setProperty(m_showVertGrid, show, PlotPage, WhenShown::IfAuto);
}

void LMyFFTDraw::SetShowHorzTicks(bool show)
{
    setProperty(m_showHorzTicks, show, PlotPage, WhenShown::IfAuto);
}

void LMyFFTDraw::SetShowVertTicks(bool show)
{
    setProperty(m_showVertTicks, show, PlotPage, WhenShown::IfAuto);
}

void LMyFFTDraw::SetGridColor(const QColor& colour)
{
    setProperty(m_gridColor, colour, PlotPage, WhenShown::IfAuto);
}

void LMyFFTDraw::SetAutoRedraw(bool on)
{
    // Turning AutoRedraw on shows everything at once; turning it off marks nothing.
    m_autoRedraw = on;
    if (on)
        invalidate(AllPages, true);
}

void LMyFFTDraw::SetShowXLabel(bool show)
{
    setLayoutProperty(m_showXLabel, show);
}

void LMyFFTDraw::SetShowYLabel(bool show)
{
    setLayoutProperty(m_showYLabel, show);
}

void LMyFFTDraw::SetShowXTitle(bool show)
{
    setLayoutProperty(m_showXTitle, show);
}

void LMyFFTDraw::SetShowYTitle(bool show)
{
    setLayoutProperty(m_showYTitle, show);
}

void LMyFFTDraw::SetShowPlotTitle(bool show)
{
    setLayoutProperty(m_showPlotTitle, show);
}

void LMyFFTDraw::SetPlotTitleFont(const GraphFont& font)
{
    setLayoutProperty(m_plotTitleFont, font);
}

void LMyFFTDraw::SetAxisTitleFont(const GraphFont& font)
{
    setLayoutProperty(m_axisTitleFont, font);
}

void LMyFFTDraw::SetAxisLabelFont(const GraphFont& font)
{
    setLayoutProperty(m_axisLabelFont, font);
}

void LMyFFTDraw::SetXTitle(const QString& title)
{
    // The x and plot titles only redraw the title pages, while the y title goes through a new
    // layout.
    setProperty(m_xTitle, title, TitlePages, WhenShown::IfAuto);
}

void LMyFFTDraw::SetYTitle(const QString& title)
{
    setLayoutProperty(m_yTitle, title);
}

void LMyFFTDraw::SetPlotTitle(const QString& title)
{
    setProperty(m_plotTitle, title, TitlePages, WhenShown::IfAuto);
}

// Label formats take effect at the next drawing of the labels, like a later repaint.
void LMyFFTDraw::SetYLabelFormat(FloatFormat format)
{
    // Later marks the label pages without scheduling a paint, even while AutoRedraw is on.
    setProperty(m_yLabelFormat, format, LabelPages, WhenShown::Later);
}

void LMyFFTDraw::SetXLabelFormat(FloatFormat format)
{
    setProperty(m_xLabelFormat, format, LabelPages, WhenShown::Later);
}

void LMyFFTDraw::SetYLabelPrecision(int precision)
{
    setProperty(m_yLabelPrecision, precision, LabelPages, WhenShown::Later);
}

void LMyFFTDraw::SetXLabelPrecision(int precision)
{
    setProperty(m_xLabelPrecision, precision, LabelPages, WhenShown::Later);
}

void LMyFFTDraw::SetYLabelDigits(int digits)
{
    setProperty(m_yLabelDigits, digits, LabelPages, WhenShown::Later);
}

void LMyFFTDraw::SetXLabelDigits(int digits)
{
    setProperty(m_xLabelDigits, digits, LabelPages, WhenShown::Later);
}

void LMyFFTDraw::SetFFTNuimber(TFFTNumber number)
{
    // FFT size and sample rate move the grid lines and x labels, so both the plot and label pages
    // are marked.
    setProperty(m_fftNumber, number, PlotPage | LabelPages, WhenShown::IfAuto);
}

void LMyFFTDraw::SetSampleRate(TSampleRate rate)
{
    setProperty(m_sampleRate, rate, PlotPage | LabelPages, WhenShown::IfAuto);
}

void LMyFFTDraw::SetBackgroundColor(const QColor& colour)
{
    // The background fills every page, so all of them are marked.
    setProperty(m_background, colour, AllPages, WhenShown::IfAuto);
}
