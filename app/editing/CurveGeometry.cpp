#include "app/editing/CurveGeometry.h"

#include "app/common/ChannelNames.h"
#include "model/Scales.h"
#include "response/GraphGeometry.h"

#include <algorithm>
#include <cmath>

namespace CurveGeometry {

namespace {
// Grid position to frequency: the grid spans 1 Hz .. 24000 Hz in 4096 steps.
constexpr double kHalfRate = 24000.0;
constexpr double kGridSize = 4096.0;
} // namespace

double XValue(int column, const Frame& frame)
{
    return GraphGeometry::ValueOfScreenX(column, frame.xMin, frame.xMax, frame.width);
}

int PlotColumn(double x, const Frame& frame)
{
    return GraphGeometry::TruncatePixel(
        GraphGeometry::ScreenX(x, frame.xMin, frame.xMax, frame.width));
}

double Level(int row, double gain, const Frame& frame)
{
    // A marker is drawn on the row its value truncates to, so that value lies within the
    // row. Measured from the row's middle and rounded, the row under a marker's centre
    // reads the marker's own whole dB as long as a dB is taller than one row; truncating
    // from the row's top would read up to a whole dB higher for half of the rows.
    const double db =
        frame.height > 0 ? (row + 0.5) * (frame.yMax - frame.yMin) / frame.height : 0.0;
    const double level = GraphGeometry::TruncatePixel(std::floor(db + 0.5)) + frame.yMin;
    return gain < 0 ? level + 1 : level;
}

bool WithinColumns(int column, int markerColumn, double scale)
{
    const long long a = GraphGeometry::TruncatePixel(scale * column);
    const long long b = GraphGeometry::TruncatePixel(scale * markerColumn);
    return std::llabs(a - b) < kReachPixels;
}

bool WithinGain(double level, double gain)
{
    return std::fabs(level + gain) < kReachDb;
}

int DraggedGain(double level)
{
    const double bounded = std::clamp(level, double(-kMaxBandGain), double(kMaxBandGain));
    return -static_cast<int>(std::trunc(bounded));
}

double DraggedFrequency(double x)
{
    const double hz = std::pow(10.0, std::log10(kHalfRate) * x / kGridSize);
    const double snapped = Scales::FrequencyOfIndex(Scales::IndexOfFrequency(hz));
    if (!(snapped >= 19.6))
        return kLowestHz;
    return std::min(snapped, kHighestHz);
}

double HoverScale(int logicalDpiX)
{
    return logicalDpiX == 96 ? 1.25 : 1.0;
}

std::vector<int> Candidates(int channel, int bandCount)
{
    std::vector<int> markers;
    if (ChannelNames::hasLowPass(channel))
        markers.push_back(kLowPassHandle);
    if (ChannelNames::hasHighPass(channel))
        markers.push_back(kHighPassHandle);
    for (int band = std::min(bandCount, 7) - 1; band >= 0; --band)
        markers.push_back(band);
    return markers;
}

} // namespace CurveGeometry
