#pragma once

#include <cstdint>
#include <string>

/// A colour as the response computation hands it to a graph, free of any toolkit type so
/// that the computation builds and runs without one.
struct Rgb
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

/// What a channel's Plot needs from the graph that shows it: a curve and the markers.
/// LMyFFTDraw implements it; the computation only ever holds this interface, so it keeps to
/// the standard library and runs with no graph at all.
class ResponseGraph
{
public:
    virtual ~ResponseGraph() = default;

    /// Adds or replaces plot plotNumber with the points (i, values[i]), i = 0 .. count - 1.
    virtual void FFTDraw(const double* values, int count, int plotNumber, Rgb colour,
                         int style) = 0;

    /// Stores and draws marker block index at (xValue, yValue) in plot units; y comes first.
    virtual void DrawBlock(double yValue, double xValue, Rgb colour, int index, bool hidden,
                           int shape) = 0;

    /// Shows a short note in a corner of the graph, or none for an empty text. A graph that
    /// has no room for notes ignores it.
    virtual void ShowNote(const std::string& text) { (void)text; }
};
