#pragma once

#include <string>
#include <vector>

/// Band shapes an equaliser file can bring that the unit also has.
enum class SourceShape
{
    Peak,      //!< RBJ peaking filter
    LowShelf,  //!< RBJ low shelf, frequency at the middle of the slope
    HighShelf, //!< RBJ high shelf, frequency at the middle of the slope
};

/// One filter read from a file, in the RBJ cookbook terms the other tools use.
struct SourceFilter
{
    int line = 0;     //!< 1-based line of the file that defines it
    std::string text; //!< that line as written
    SourceShape shape = SourceShape::Peak;
    double frequencyHz = 0; //!< centre frequency (shelves: middle of the slope)
    double gainDb = 0;
    double q = 0; //!< RBJ Q; shelves given by slope carry the equivalent Q
};

/// A line of the file that gave no filter, and why.
struct SkippedLine
{
    int line = 0;
    std::string text;
    std::string reason;
};

/// The file formats the importer tells apart.
enum class FilterFormat
{
    RoomEqText, //!< "Filter Settings file" text export with the generic equaliser
    ApoConfig,  //!< Equalizer APO configuration, which AutoEq's ParametricEQ.txt also is
    CamillaYaml //!< CamillaDSP configuration with Biquad filters
};

/// Everything read from one file.
struct ParsedFilters
{
    FilterFormat format = FilterFormat::ApoConfig;
    std::vector<SourceFilter> filters; //!< in file order
    std::vector<SkippedLine> skipped;  //!< every non-blank line that gave no filter
    double preampDb = 0;               //!< sum of Preamp lines; a headroom hint only
};

/// Display name of a format.
std::string FormatName(FilterFormat format);

/// Short name of a shape as the other tools write it (PK, LSC, HSC).
std::string ShapeToken(SourceShape shape);

/// RBJ shelf Q of a slope S (1 = the steepest without overshoot) at gainDb.
double ShelfQOfSlope(double slope, double gainDb);

/// Q of a bandwidth in octaves: sqrt(2^N) / (2^N - 1).
double QOfBandwidth(double octaves);
