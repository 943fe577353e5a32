/*
 * Gives display names for formats and shapes, and turns a shelf slope or an octave bandwidth into
 * the RBJ Q that a SourceFilter carries.
 */
#include "exchange/SourceFilter.h"

#include <cmath>

std::string FormatName(FilterFormat format)
{
    switch (format) {
    case FilterFormat::RoomEqText:
        return "filter settings text";
    case FilterFormat::ApoConfig:
        return "equaliser configuration";
    case FilterFormat::CamillaYaml:
        return "YAML configuration";
    }
    return {};
}

std::string ShapeToken(SourceShape shape)
{
    switch (shape) {
    case SourceShape::Peak:
        return "PK";
    case SourceShape::LowShelf:
        return "LSC";
    case SourceShape::HighShelf:
        return "HSC";
    }
    return {};
}

double ShelfQOfSlope(double slope, double gainDb)
{
    const double a = std::pow(10.0, gainDb / 40.0);
    // This is 1/Q² from the cookbook slope relation; for slope 1 it is 2, which gives Q ≈ 0.707 at
    // any gain. A value that is not positive gives Q 0.
    const double inner = (a + 1.0 / a) * (1.0 / slope - 1.0) + 2.0;
    return inner > 0 ? 1.0 / std::sqrt(inner) : 0.0;
}

double QOfBandwidth(double octaves)
{
    const double p = std::pow(2.0, octaves);
    // One octave gives p = 2 and Q = sqrt(2)/1 ≈ 1.414.
    return std::sqrt(p) / (p - 1.0);
}
