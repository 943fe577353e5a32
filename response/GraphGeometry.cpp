/*
 * Holds the arithmetic and text of the response graph without drawing anything. It maps values to
 * pixels and back, turns doubles into int pixels and keeps a running data range. It also places
 * the frequency grid lines and the labels, clips a polyline to a band around the page and lays out
 * the plot and its label areas. Only RangeAccumulator keeps state between calls. LayOut runs
 * LayOutOnce up to three times, dropping label areas that leave the plot no room.
 */
#include "response/GraphGeometry.h"

#include <algorithm>
#include <cmath>

namespace GraphGeometry {

namespace {
constexpr double kPixelLimit = 1073741824.0; // 2^30: far beyond any page, safe for int
constexpr double kPi = 3.14159265358979323846;
constexpr int kLeftStart = -30;  //!< slack against the longest possible y label
constexpr int kTopNoTitle = 10;  //!< top margin when no plot title is shown
constexpr int kRightMargin = 10; //!< strip kept free right of the plot
constexpr int kYLabelGap = 4;    //!< room between the y labels and the plot

std::string WithUnit(double value, const char* unit, FloatFormat format, int precision, int digits)
{
    return FormatFloat(value, format, precision, digits) + unit;
}
} // namespace

double ScreenX(double x, double xMin, double xMax, double width)
{
    return width * (x - xMin) / (xMax - xMin);
}

double ScreenY(double y, double yMin, double yMax, double height)
{
    // The y axis is flipped: with yMin -20, yMax 20 and height 200, y = 10 maps to 200 - 200 * 30
    // / 40 = 50.
    return height - height * (y - yMin) / (yMax - yMin);
}

double ValueOfScreenX(double sx, double xMin, double xMax, double width)
{
    if (!(width > 0))
        return xMin;
    return xMin + sx / width * (xMax - xMin);
}

double ValueOfScreenY(double sy, double yMin, double yMax, double height)
{
    if (!(height > 0))
        return yMin;
    return yMin + (height - sy) / height * (yMax - yMin);
}

int TruncatePixel(double v)
{
    if (std::isnan(v))
        return 0;
    // The clamp to plus or minus 2^30 keeps the cast inside int, and trunc rounds toward zero, so
    // -2.7 gives -2.
    return static_cast<int>(std::trunc(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

void ApplyRangeRule(double& min, double& max)
{
    // An empty range widens upward by one, so 5..5 becomes 5..6, giving the maps that divide by
    // max - min a nonzero span.
    if (max == min)
        max = min + 1;
}

void RangeAccumulator::add(const double* values, int count)
{
    for (int i = 0; i < count; ++i) {
        const double v = values[i];
        // NaN and infinities are skipped. m_any says whether any finite value has been seen, so
        // the first one sets both ends.
        if (!std::isfinite(v))
            continue;
        if (!m_any || v < m_min)
            m_min = v;
        if (!m_any || v > m_max)
            m_max = v;
        m_any = true;
    }
}

double RangeAccumulator::min() const
{
    return m_any ? m_min : -1.0;
}

double RangeAccumulator::max() const
{
    double lo = min();
    double hi = m_any ? m_max : 1.0;
    // The rule applies to the reported ends only: a single value 3 reads as 3..4, and no values
    // read as -1..1.
    ApplyRangeRule(lo, hi);
    return hi;
}

int BinsOfSetting(int fftNumber)
{
    // Setting 2 gives 256 << 2 = 1024 bins; settings outside 0..4 take the nearest end.
    return 256 << std::clamp(fftNumber, 0, 4);
}

double HalfRateOfSetting(int sampleRate)
{
    return 24000.0 * (std::clamp(sampleRate, 0, 2) + 1);
}

double BinPosition(double hz, int bins, double halfRate)
{
    // A position is log10(hz) as a fraction of log10(halfRate), so halfRate itself lands at bins.
    // With 1024 bins and 24000 Hz, 1000 Hz lands near 1024 * 3 / 4.380 = 701.3.
    return bins * std::log10(hz) / std::log10(halfRate);
}

std::vector<double> VerticalGridPositions(int bins, double halfRate)
{
    std::vector<double> positions;
    // Lines go at j * 10^i for j 1..10 in each decade from 10 Hz upward, 140 in all; positions
    // past halfRate lie beyond bins.
    for (int i = 1; i <= 14; ++i) {
        for (int j = 1; j <= 10; ++j)
            positions.push_back(BinPosition(j * std::pow(10.0, i), bins, halfRate));
    }
    return positions;
}

std::vector<double> HorizontalGridValues(double yMin, double yMax, int count)
{
    std::vector<double> values;
    // Gives count values spread evenly inside the range, ends excluded: -30..30 with count 5 gives
    // -20, -10, 0, 10, 20.
    for (int i = 1; i <= count; ++i)
        values.push_back(yMin + i * (yMax - yMin) / (count + 1));
    return values;
}

std::vector<AxisLabel> XLabels(int bins, double halfRate, FloatFormat format, int precision,
                               int digits)
{
    std::vector<AxisLabel> labels;
    for (int q = 1; q <= 14; ++q) {
        const double hz = std::pow(10.0, q);
        // From 1000 Hz on, the value is written in KHz as 10^(q-3), so q = 4 reads as 10 followed
        // by KHz. The position equals BinPosition of 10^q.
        const std::string text =
            hz < 1000 ? WithUnit(hz, "Hz", format, precision, digits)
                      : WithUnit(std::pow(10.0, q - 3), "KHz", format, precision, digits);
        labels.push_back({bins * q / std::log10(halfRate), text});
    }
    return labels;
}

std::vector<AxisLabel> YLabels(double yMin, double yMax, int gridCount, double plotHeight,
                               int textHeight, FloatFormat format, int precision, int digits)
{
    std::vector<AxisLabel> labels;
    // yMax sits at row 0 and yMin one text height above the plot bottom, so it stays inside; grid
    // labels are centred on their line's row.
    labels.push_back({0.0, WithUnit(yMax, "dB", format, precision, digits)});
    labels.push_back({plotHeight - textHeight, WithUnit(yMin, "dB", format, precision, digits)});
    for (double v : HorizontalGridValues(yMin, yMax, gridCount)) {
        const int row = TruncatePixel(ScreenY(v, yMin, yMax, plotHeight));
        labels.push_back({row - textHeight / 2.0, WithUnit(v, "dB", format, precision, digits)});
    }
    return labels;
}

std::vector<std::string> YLabelWidthSamples(FloatFormat format, int precision, int digits)
{
    std::vector<std::string> samples;
    // One sample per power of ten from 10^-100 to 10^100 gives the texts the format writes across
    // that span of magnitudes.
    for (int k = -100; k <= 100; ++k)
        samples.push_back(FormatFloat(kPi * std::pow(10.0, k), format, precision, digits));
    return samples;
}

bool IsFarOff(PagePoint p, double width, double height)
{
    // The allowed area is the page plus two page sizes on each side. The test is negated so that
    // NaN coordinates count as far off.
    return !(p.x >= -2 * width && p.x < 3 * width && p.y >= -2 * height && p.y < 3 * height);
}

namespace {

/// The point where the segment from near (inside the allowed area) towards far leaves that
/// area. Long double keeps the arithmetic finite for any finite far point.
PagePoint EdgeTowards(PagePoint nearPoint, PagePoint farPoint, double width, double height)
{
    using Real = long double;
    const Real dx = Real(farPoint.x) - nearPoint.x;
    const Real dy = Real(farPoint.y) - nearPoint.y;
    // s is the fraction of the segment kept, and each axis whose end overshoots lowers it to where
    // that axis meets its bound. With near x 100, far x 10000 and width 1000, s = (2999 - 100) /
    // 9900, about 0.293.
    Real s = 1;
    auto limit = [&s](Real from, Real delta, Real lo, Real hi) {
        if (from + delta < lo)
            s = std::min(s, (lo - from) / delta);
        else if (from + delta > hi)
            s = std::min(s, (hi - from) / delta);
    };
    limit(nearPoint.x, dx, -2 * Real(width), 3 * Real(width) - 1);
    limit(nearPoint.y, dy, -2 * Real(height), 3 * Real(height) - 1);
    return {static_cast<double>(nearPoint.x + s * dx), static_cast<double>(nearPoint.y + s * dy)};
}

} // namespace

std::vector<std::vector<PagePoint>> PolylineRuns(const std::vector<PagePoint>& points, double width,
                                                 double height)
{
    std::vector<std::vector<PagePoint>> runs;
    std::vector<PagePoint> run;
    auto closeRun = [&] {
        if (run.size() >= 2)
            runs.push_back(run);
        run.clear();
    };
    bool havePrevious = false;
    PagePoint previous{0, 0};
    for (const PagePoint& p : points) {
        // A non-finite point breaks the line and is forgotten, so the next run starts at its own
        // first point.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            closeRun();
            havePrevious = false;
            continue;
        }
        // A far-off point ends the run but stays as previous, so a later inside point can start
        // the new run from the edge towards it.
        if (IsFarOff(p, width, height)) {
            closeRun();
            previous = p;
            havePrevious = true;
            continue;
        }
        if (run.empty() && havePrevious && IsFarOff(previous, width, height))
            run.push_back(EdgeTowards(p, previous, width, height));
        run.push_back(p);
        previous = p;
        havePrevious = true;
    }
    closeRun();
    return runs;
}

namespace {

GraphLayout LayOutOnce(const LayoutInput& in)
{
    GraphLayout g;
    g.showXLabel = in.showXLabel;
    g.showYLabel = in.showYLabel;
    g.showXTitle = in.showXTitle;
    g.showYTitle = in.showYTitle;
    g.showPlotTitle = in.showPlotTitle;

    // left starts at -30, so a 40-pixel y label with its 4-pixel gap puts the plot at 14.
    int left = kLeftStart;
    int bottom = in.height;
    int xLabelBottom = in.height;
    // The x labels take 1.2 times their height, and an x title takes twice its height from both
    // the plot bottom and the label bottom.
    if (in.showXLabel)
        bottom = TruncatePixel(in.height - 1.2 * in.xLabelHeight);
    if (in.showXTitle) {
        bottom -= 2 * in.xTitleHeight;
        xLabelBottom -= 2 * in.xTitleHeight;
    }
    int yTitleRight = 0;
    if (in.showYLabel)
        left += in.yLabelWidth + kYLabelGap;
    if (in.showYTitle) {
        left += 2 * in.yTitleHeight;
        yTitleRight = 2 * in.yTitleHeight;
    }
    // A plot page starting left of the control would hide its own left part.
    left = std::max(left, yTitleRight);
    const int top = in.showPlotTitle ? 2 * in.plotTitleHeight : kTopNoTitle;
    const int right = in.width - kRightMargin;

    g.plot = {left, top, right, bottom};
    g.xLabel = {left, bottom, right, xLabelBottom};
    g.xTitle = {left, xLabelBottom, right, in.height};
    g.yLabel = {yTitleRight, top, left, in.height};
    g.yTitle = {0, top, yTitleRight, in.height};
    g.plotTitle = {0, 0, right, top};
    g.rightMargin = {right, 0, in.width, in.height};
    return g;
}

PixelRect NonNegative(PixelRect r)
{
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

} // namespace

GraphLayout LayOut(const LayoutInput& input)
{
    LayoutInput in = input;
    GraphLayout g = LayOutOnce(in);
    // Height is rescued first, by dropping the plot title and the x label and title. Width is
    // rescued next, by dropping the y label and title, and that pass keeps what the first pass
    // dropped.
    if (g.plot.height() <= 0 && (in.showPlotTitle || in.showXLabel || in.showXTitle)) {
        in.showPlotTitle = in.showXLabel = in.showXTitle = false;
        g = LayOutOnce(in);
    }
    if (g.plot.width() <= 0 && (in.showYLabel || in.showYTitle)) {
        in.showYLabel = in.showYTitle = false;
        g = LayOutOnce(in);
    }
    // Any rectangle still inverted collapses to zero width or height.
    for (PixelRect* r :
         {&g.plot, &g.xLabel, &g.yLabel, &g.xTitle, &g.yTitle, &g.plotTitle, &g.rightMargin})
        *r = NonNegative(*r);
    return g;
}

} // namespace GraphGeometry
