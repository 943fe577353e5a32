#pragma once

#include "response/FloatText.h"

#include <string>
#include <vector>

/// The response graph's arithmetic, free of painting so that tests and the mouse handlers
/// use exactly what the graph draws: value-to-pixel mapping, range rules, grid and label
/// placement, polyline clipping and the page layout.
namespace GraphGeometry {

// --- mapping --------------------------------------------------------------------------

/// Pixel column of plot value x on a plot page of the given width (a real number).
double ScreenX(double x, double xMin, double xMax, double width);
/// Pixel row of plot value y on a plot page of the given height; larger values are higher.
double ScreenY(double y, double yMin, double yMax, double height);
/// Plot value at pixel column sx: the inverse of ScreenX; xMin when the page has no width.
double ValueOfScreenX(double sx, double xMin, double xMax, double width);
/// Plot value at pixel row sy: the inverse of ScreenY; yMin when the page has no height.
double ValueOfScreenY(double sy, double yMin, double yMax, double height);
/// A pixel coordinate truncated toward zero; NaN gives 0 and values beyond +-2^30 stop
/// there, so that no conversion overflows whatever the bounds.
int TruncatePixel(double v);

// --- ranges ---------------------------------------------------------------------------

/// Equal bounds would divide by zero: max becomes min + 1.
void ApplyRangeRule(double& min, double& max);

/// Smallest and largest finite value seen, -1 .. 1 when none, with the range rule applied.
class RangeAccumulator
{
public:
    /// Takes count values into account; NaN and infinities are skipped.
    void add(const double* values, int count);
    double min() const;
    double max() const;

private:
    bool m_any = false;
    double m_min = 0.0;
    double m_max = 0.0;
};

// --- frequency axis -------------------------------------------------------------------

/// Bins of an FFT size setting 0..4 (256 .. 4096).
int BinsOfSetting(int fftNumber);
/// Half sample rate of a rate setting 0..2 (24000, 48000, 96000 Hz).
double HalfRateOfSetting(int sampleRate);
/// x position of a frequency: bins * log10(hz) / log10(halfRate).
double BinPosition(double hz, int bins, double halfRate);
/// x positions of the vertical grid lines, at j * 10^i Hz for i = 1..14 and j = 1..10.
std::vector<double> VerticalGridPositions(int bins, double halfRate);
/// dB values of the horizontal grid lines: the range cut into count + 1 equal parts.
std::vector<double> HorizontalGridValues(double yMin, double yMax, int count);

/// A text placed along an axis.
struct AxisLabel
{
    double position; //!< x position (x labels) or top pixel row on the label page (y labels)
    std::string text;
};

/// The decade labels 10Hz, 100Hz, 1KHz, 10KHz, ... at their x positions.
std::vector<AxisLabel> XLabels(int bins, double halfRate, FloatFormat format, int precision,
                               int digits);

/// The y labels with the top row of each on the label page: the maximum at the top, the
/// minimum with its bottom on the plot's bottom edge, each grid value centred on its line.
std::vector<AxisLabel> YLabels(double yMin, double yMax, int gridCount, double plotHeight,
                               int textHeight, FloatFormat format, int precision, int digits);

/// Texts whose widest one sets the room for the y labels: pi * 10^k, k = -100..100.
std::vector<std::string> YLabelWidthSamples(FloatFormat format, int precision, int digits);

// --- plots ----------------------------------------------------------------------------

/// A point on the plot page in pixels (real numbers).
struct PagePoint
{
    double x;
    double y;
};

/// True for a point the pen only moves to: NaN, or beyond two page sizes on any side.
bool IsFarOff(PagePoint p, double width, double height);

/// Splits a series of page points into the polylines to draw: a far-off point ends a line,
/// and the next near point starts one from it, cut where it enters the area the far-off
/// test allows, so that no drawn coordinate is huge. Lines of one point are dropped.
std::vector<std::vector<PagePoint>> PolylineRuns(const std::vector<PagePoint>& points, double width,
                                                 double height);

// --- layout ---------------------------------------------------------------------------

/// Pixel rectangle on the control; right and bottom are exclusive.
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

/// What the layout needs: the control's size, which strips are wanted and text metrics.
struct LayoutInput
{
    int width = 0;
    int height = 0;
    bool showXLabel = true;
    bool showYLabel = true;
    bool showXTitle = false;
    bool showYTitle = false;
    bool showPlotTitle = false;
    int xLabelHeight = 0;    //!< text height of the x labels
    int yLabelWidth = 0;     //!< widest of YLabelWidthSamples
    int xTitleHeight = 0;    //!< text height of the x title
    int yTitleHeight = 0;    //!< text height of the y title
    int plotTitleHeight = 0; //!< text height of the plot title
};

/// Where each page sits on the control, and which strips the layout could keep.
struct GraphLayout
{
    PixelRect plot;
    PixelRect xLabel;
    PixelRect yLabel;
    PixelRect xTitle;
    PixelRect yTitle;
    PixelRect plotTitle;
    PixelRect rightMargin;
    bool showXLabel = false;
    bool showYLabel = false;
    bool showXTitle = false;
    bool showYTitle = false;
    bool showPlotTitle = false;
};

/// Lays the pages out. The plot area starts 30 pixels short of the y-label room (the label
/// room is measured for the longest possible label), never left of the control, 10 pixels
/// from the top without a plot title, and stops 10 pixels from the right. Without room for
/// the plot area the plot title, x labels and x title are left out of this layout (without
/// width: the y labels and y title); the properties themselves stay as they are. Rectangles
/// that still have no room come out empty.
GraphLayout LayOut(const LayoutInput& input);

} // namespace GraphGeometry
