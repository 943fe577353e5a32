#pragma once

#include <vector>

/// The arithmetic of grabbing and dragging markers on a response graph, free of widgets so
/// that tests reach every rule directly. Columns and rows are pixels relative to the plot
/// area's top-left corner; x values are positions on the response grid.
namespace CurveGeometry {

constexpr int kReachPixels = 5;           //!< a marker is reached closer than this, across
constexpr double kReachDb = 2.0;          //!< and, for a band, closer than this in dB
constexpr int kMaxBandGain = 12;          //!< dragged bands stay within +-12 dB
constexpr int kHighPassHandle = 12;       //!< block number of the high-pass handle
constexpr int kLowPassHandle = 18;        //!< block number of the low-pass handle
constexpr double kLowestHz = 19.7;        //!< a drag goes no lower than this
constexpr double kHighestHz = 20160.0;    //!< nor higher than this
constexpr double kSubwooferTopHz = 300.8; //!< highest subwoofer band

/// The bounds and size of a graph's plot area.
struct Frame
{
    double xMin = 0.0;
    double xMax = 1.0;
    double yMin = 0.0;
    double yMax = 1.0;
    int width = 0;
    int height = 0;
};

/// Plot value at a pointer column; xMin when the plot area has no width.
double XValue(int column, const Frame& frame);
/// Plot-area column of a plot value, truncated toward zero.
int PlotColumn(double x, const Frame& frame);
/// Level of a pointer row for a marker of the given gain: the whole dB nearest to the
/// row's middle, counted down from the top of the plot area, plus yMin, and one more for a
/// negative gain, so that on the symmetric dB range it is about the negated gain at the
/// pointer. The row a marker of a whole dB is drawn on reads that dB.
double Level(int row, double gain, const Frame& frame);
/// Whether a pointer column is within reach of a marker's column; scale widens or narrows
/// both before they are compared.
bool WithinColumns(int column, int markerColumn, double scale = 1.0);
/// Whether a level is within reach of a band's gain.
bool WithinGain(double level, double gain);
/// Gain in whole dB that a band dragged to this level takes, within +-12 dB.
int DraggedGain(double level);
/// Frequency of a plot value on the response grid, snapped to the steps of the frequency
/// index and kept within 19.7 .. 20160 Hz.
double DraggedFrequency(double x);
/// Reach scale of the hover feedback: 1.25 on a screen of 96 pixels per logical inch.
double HoverScale(int logicalDpiX);
/// Whether a block number is a PEQ band's marker.
inline bool IsBand(int marker)
{
    return marker >= 0 && marker < 7;
}
/// The markers that can be grabbed on a channel's graph, highest block number first: its
/// bands and, where the channel has them, the filter handles.
std::vector<int> Candidates(int channel, int bandCount);

} // namespace CurveGeometry
