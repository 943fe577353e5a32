#include "exchange/FilterLines.h"
#include "exchange/FilterFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

/// One real-world line and what it gives: a filter, or a skip whose reason contains why.
struct LineCase
{
    // Format handed to FilterLines::Parse for this one line.
    FilterFormat format;
    std::string line;
    // True means the line must give exactly one filter and no skip. False means one skip and no
    // filter, and then only why is checked.
    bool filter;
    // The expected shape, frequency, gain and Q are compared to within 1e-9 only when filter is
    // true, so skip rows leave them at zero.
    SourceShape shape = SourceShape::Peak;
    double hz = 0;
    double db = 0;
    double q = 0;
    // Must be a substring of the skip reason. It is matched with find, so it need not be the whole
    // reason, and an empty value would match any reason.
    std::string why = {};
};

// Short aliases keep each table row on one or two lines.
constexpr FilterFormat kRew = FilterFormat::RoomEqText;
constexpr FilterFormat kApo = FilterFormat::ApoConfig;
constexpr SourceShape kPk = SourceShape::Peak;
constexpr SourceShape kLs = SourceShape::LowShelf;
constexpr SourceShape kHs = SourceShape::HighShelf;

// Gives the expected Q of a shelf written without a Q. The table shows the slope each spelling
// implies: "12dB" gives slope 1.0, "6dB" or "6 dB" gives 0.5, and no slope in the text export
// gives 0.9.
double SlopeQ(double s, double db)
{
    return ShelfQOfSlope(s, db);
}

TEST(FilterLines, RealWorldLinesGiveTheirFilterOrTheirReason)
{
    // In frequency fields, spaced or dotted groups read as thousands ("1 275" → 1275, "1.000" →
    // 1000), while gains and Qs take a decimal comma. PEQ counts as a peak whose bandwidth in
    // octaves N becomes Q = √(2^N)/(2^N − 1): for N = 0.167 that is about 1.0596/0.1228 ≈ 8.63. A
    // Modal line is a peak whose trailing T60 text is ignored. Plain shelves whose frequency or
    // gain is far out of range are skipped with "no centre".
    const LineCase cases[] = {
        // The text export, as written on machines of several locales.
        {kRew, "Filter  1: ON  PK       Fc    7515 Hz  Gain  -9.7 dB  Q  1.00", true, kPk, 7515,
         -9.7, 1.0},
        {kRew, "Filter  4: ON  PK       Fc   1 275 Hz  Gain  -5,4 dB  Q 11,31", true, kPk, 1275,
         -5.4, 11.31},
        {kRew, "Filter 12: ON  PK       Fc   1.000 Hz  Gain   2.0 dB  Q  4.00", true, kPk, 1000, 2,
         4},
        {kRew, "Filter  2: ON  LS 12dB  Fc     105 Hz  Gain   6.0 dB", true, kLs, 105, 6,
         SlopeQ(1.0, 6)},
        {kRew, "Filter  5: ON  HS 6dB   Fc    8000 Hz  Gain  -3.0 dB", true, kHs, 8000, -3,
         SlopeQ(0.5, -3)},
        {kRew, "Filter  6: ON  LS       Fc      80 Hz  Gain   4.0 dB", true, kLs, 80, 4,
         SlopeQ(0.9, 4)},
        {kRew, "Filter 1: ON LS Fc 80.0 Hz Gain 0.00 dB Q 0.80", true, kLs, 80, 0, 0.8},
        {kRew, "Filter  7: ON  HS Q     Fc    9000 Hz  Gain  -2.0 dB  Q  0.90", true, kHs, 9000, -2,
         0.9},
        {kRew, "Filter  3: ON  Modal    Fc      45 Hz  Gain  -8.0 dB  Q  6.00  T60 target 300 ms",
         true, kPk, 45, -8, 6},
        {kRew, "Filter  3: OFF None", false, kPk, 0, 0, 0, "switched off"},
        {kRew, "Filter 20: ON  None", false, kPk, 0, 0, 0, "None"},
        {kRew, "Filter  8: ON  LP       Fc   12000 Hz", false, kPk, 0, 0, 0, "no matching band"},
        {kRew, "Filter  9: ON  Notch    Fc     120 Hz", false, kPk, 0, 0, 0, "no matching band"},
        {kRew, "Equaliser: Generic", false, kPk, 0, 0, 0, "not a filter"},
        {kRew, "Room EQ V5.20", false, kPk, 0, 0, 0, "not a command"},
        // Configuration lines, AutoEq's among them.
        {kApo, "Filter 1: ON PK Fc 50 Hz Gain -3.0 dB Q 10.00", true, kPk, 50, -3, 10},
        {kApo, "Filter  2: ON  PEQ      Fc     100 Hz  Gain   1.0 dB  BW Oct 0.167", true, kPk, 100,
         1, std::sqrt(std::pow(2.0, 0.167)) / (std::pow(2.0, 0.167) - 1)},
        {kApo, "Filter 1: ON LSC Fc 105 Hz Gain 6.4 dB Q 0.70", true, kLs, 105, 6.4, 0.7},
        {kApo, "Filter 9: ON HSC Fc 10000 Hz Gain -4.2 dB Q 0.70", true, kHs, 10000, -4.2, 0.7},
        {kApo, "Filter: ON LSC 6 dB Fc 300 Hz Gain 5 dB", true, kLs, 300, 5, SlopeQ(0.5, 5)},
        {kApo,
         "Filter: ON PK Fc 1\xC2\xA0"
         "000 Hz Gain 2,5 dB Q 1,41",
         true, kPk, 1000, 2.5, 1.41},
        {kApo, "Filter: ON PK Fc 100Hz Gain -3dB Q 2", true, kPk, 100, -3, 2},
        {kApo, "Filter 3: OFF PK Fc 200 Hz Gain 3.0 dB Q 1.0", false, kPk, 0, 0, 0, "off"},
        {kApo, "Filter 4: ON LP Fc 200 Hz", false, kPk, 0, 0, 0, "no matching band"},
        {kApo, "Filter 5: ON HS Fc 5000000 Hz Gain 3 dB", false, kPk, 0, 0, 0, "no centre"},
        {kApo, "Filter 5: ON LS Fc 100 Hz Gain -100000 dB", false, kPk, 0, 0, 0, "no centre"},
        {kApo, "Filter 4: ON PK Fc abc Hz Gain 1 dB Q 1", false, kPk, 0, 0, 0, "frequency"},
        {kApo, "Filter 4: ON PK Fc 100 Hz Gain x dB Q 1", false, kPk, 0, 0, 0, "gain"},
        {kApo, "Filter 4: ON PK Fc 100 Hz Gain 1 dB", false, kPk, 0, 0, 0, "without Q"},
        {kApo, "Filter 4: ON PK Fc 100 Hz Gain 1 dB Q 0", false, kPk, 0, 0, 0, "Q 0"},
        {kApo, "Filter 4: MAYBE PK Fc 100 Hz", false, kPk, 0, 0, 0, "neither ON nor OFF"},
        {kApo, "Convolution: room.wav", false, kPk, 0, 0, 0, "not a filter"},
        {kApo, "Include: other.txt", false, kPk, 0, 0, 0, "not a filter"},
        {kApo, "# a comment", false, kPk, 0, 0, 0, "comment"},
    };
    for (const LineCase& c : cases) {
        const ParsedFilters p = FilterLines::Parse(c.line, c.format);
        if (c.filter) {
            // The check must hold before p.filters[0] is read, so a row that gave no filter stops
            // here instead of indexing an empty vector.
            ASSERT_EQ(p.filters.size(), 1u) << c.line;
            // The streamed message is evaluated only when the assertion fails, that is when
            // skipped has an entry, so skipped[0] is never read from an empty vector.
            ASSERT_TRUE(p.skipped.empty()) << c.line << ": " << p.skipped[0].reason;
            const SourceFilter& f = p.filters[0];
            EXPECT_EQ(f.shape, c.shape) << c.line;
            // A tolerance of 1e-9 means parsed numbers and derived Qs must follow the formulas,
            // not merely come close.
            EXPECT_NEAR(f.frequencyHz, c.hz, 1e-9) << c.line;
            EXPECT_NEAR(f.gainDb, c.db, 1e-9) << c.line;
            EXPECT_NEAR(f.q, c.q, 1e-9) << c.line;
            EXPECT_EQ(f.line, 1);
            EXPECT_EQ(f.text, c.line);
        } else {
            ASSERT_TRUE(p.filters.empty()) << c.line;
            ASSERT_EQ(p.skipped.size(), 1u) << c.line;
            EXPECT_NE(p.skipped[0].reason.find(c.why), std::string::npos)
                << c.line << " -> " << p.skipped[0].reason;
            EXPECT_EQ(p.skipped[0].line, 1);
        }
    }
}

TEST(FilterLines, CornerShelvesOfTheConfigurationMoveToTheirCentre)
{
    // A configuration's plain shelf names its corner: a boost low shelf's centre lies above
    // it, a high shelf's below, by the gain's 80th-power root in prewarped frequency.
    const ParsedFilters low = FilterLines::Parse("Filter: ON LS Fc 100 Hz Gain 6 dB", kApo);
    const ParsedFilters high = FilterLines::Parse("Filter: ON HS Fc 5000 Hz Gain -6 dB", kApo);
    ASSERT_EQ(low.filters.size(), 1u);
    ASSERT_EQ(high.filters.size(), 1u);
    // With r = 10^(6/80) ≈ 1.189, the low boost's tangent is multiplied by r and the −6 dB high
    // shelf's is divided by the same r. Since tan is nearly linear this low, the 100 Hz corner
    // moves to about 118.9 Hz.
    const double pi = std::acos(-1.0);
    const double r = std::pow(10.0, 6.0 / 80);
    EXPECT_NEAR(std::tan(pi * low.filters[0].frequencyHz / 48000), r * std::tan(pi * 100 / 48000),
                1e-12);
    EXPECT_NEAR(std::tan(pi * high.filters[0].frequencyHz / 48000), std::tan(pi * 5000 / 48000) / r,
                1e-12);
    // A plain shelf with no Q takes Q = √0.5 ≈ 0.7071.
    EXPECT_NEAR(low.filters[0].q, std::sqrt(0.5), 1e-12);
}

TEST(FilterLines, WholeFileKeepsOrderLineNumbersAndPreamp)
{
    const std::string file = "Filter Settings file\r\n"
                             "\r\n"
                             "Room EQ V5.20\r\n"
                             "Dated: 12-Jan-2024 10:11:12\r\n"
                             "\r\n"
                             "Notes:\r\n"
                             "\r\n"
                             "Equaliser: Generic\r\n"
                             "Jan 12 10:11:12\r\n"
                             "Preamp: -6.3 dB\r\n"
                             "Preamp: -1,2 dB\r\n"
                             "Filter  1: ON  PK       Fc    7515 Hz  Gain  -9.7 dB  Q  1.00\r\n"
                             "Filter  2: ON  LS 12dB  Fc     105 Hz  Gain   6.0 dB\r\n"
                             "Filter  3: OFF None\r\n"
                             "Filter  4: OFF None\r\n";
    // The header line alone marks the text export, as the detection test also shows.
    EXPECT_EQ(FilterFile::Detect(file), kRew);
    const ParsedFilters p = FilterFile::Parse(file);
    ASSERT_EQ(p.filters.size(), 2u);
    EXPECT_EQ(p.filters[0].line, 12);
    EXPECT_EQ(p.filters[1].line, 13);
    // Both preamp lines add up: −6.3 + (−1.2) = −7.5, the second written with a decimal comma.
    EXPECT_NEAR(p.preampDb, -7.5, 1e-12);
    // Every non-blank line that gave no filter is listed, in order, blank lines are not.
    std::vector<int> lines;
    for (const SkippedLine& s : p.skipped)
        lines.push_back(s.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4, 6, 8, 9, 14, 15}));
}

TEST(FilterLines, FormatIsDetectedFromTheText)
{
    EXPECT_EQ(
        FilterFile::Detect("Preamp: -6.4 dB\nFilter 1: ON LSC Fc 105 Hz Gain 6.4 dB Q 0.70\n"),
        kApo);
    EXPECT_EQ(FilterFile::Detect("Filter Settings file\n"), kRew);
    // A key layout with devices: and filters: is enough to pick the YAML format.
    EXPECT_EQ(FilterFile::Detect("devices:\n  samplerate: 48000\nfilters:\n  a:\n"),
              FilterFormat::CamillaYaml);
    // Empty text falls back to the configuration format.
    EXPECT_EQ(FilterFile::Detect(""), kApo);
}

TEST(FilterLines, AByteOrderMarkHidesNoFirstLine)
{
    const ParsedFilters apo = FilterFile::Parse("\xEF\xBB\xBF"
                                                "Filter 1: ON PK Fc 50 Hz Gain -3.0 dB Q 10.00\n");
    ASSERT_EQ(apo.filters.size(), 1u);
    EXPECT_TRUE(apo.skipped.empty());
    EXPECT_EQ(FilterFile::Detect("\xEF\xBB\xBF"
                                 "Filter Settings file\n"),
              kRew);
}

TEST(FilterLines, HostileTextGivesReasonsNotFilters)
{
    const char raw[] = "\0\xff\xfe:::\nFilter 1: ON\nFilter: ON PK Fc Hz Gain dB Q\n";
    // The leading NUL needs an explicit length. sizeof raw − 1 keeps every byte but the
    // terminator, while building from the pointer alone would stop at the first byte.
    const std::string junk(raw, sizeof raw - 1);
    const ParsedFilters p = FilterFile::Parse(junk);
    EXPECT_TRUE(p.filters.empty());
    // Three lines give three skips: the junk line, a filter with nothing after ON, and a filter
    // with empty fields. Each skip must still carry a reason.
    EXPECT_EQ(p.skipped.size(), 3u);
    for (const SkippedLine& s : p.skipped)
        EXPECT_FALSE(s.reason.empty());
}

} // namespace
