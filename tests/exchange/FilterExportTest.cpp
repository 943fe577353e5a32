/*
 * Round-trips unit PEQ bands through FilterExport's two text formats and back through FilterFile's
 * parser. Spread builds a table of bands. Reimported parses the exported text and fits it back
 * onto unit bands with PlanImport. The tests compare the fitted codes with the originals, compare
 * each parsed curve with the editor's drawn response through GapToUnit, and check the exact text
 * written for an active band and a bypassed one.
 */
#include "CookbookCurves.h"

#include "exchange/FilterExport.h"
#include "exchange/FilterFile.h"
#include "exchange/ImportPlan.h"

#include <gtest/gtest.h>

namespace {

/// A spread of bands over every type, the whole gain range and the Q table's ends.
std::vector<ExportBand> Spread()
{
    std::vector<ExportBand> out;
    const int gains[] = {0, 6, 12, 18, 24, 30, 36, 42, 48};
    int k = 0;
    for (int type = 0; type < 3; ++type)
        for (int g : gains) {
            // Frequency indexes step by 37 modulo 290, so they stay within 5..294, and k = 1 gives
            // 42. Peaks step their Q code by 13 modulo 101, so k = 1 gives 13, while shelves keep
            // code 10.
            const int freq = 5 + (k * 37) % 290;
            const int q = type == 0 ? (k * 13) % 101 : 10;
            out.push_back({UnitBand{g, freq, q, type}, false});
            ++k;
        }
    // The ends of the frequency scale, where a shelf's centre lies beyond the corner.
    for (int type = 0; type < 3; ++type)
        for (int freq : {0, 300})
            for (int g : {0, 48})
                out.push_back({UnitBand{g, freq, freq == 0 ? 0 : 100, type}, false});
    // The 27 scattered bands and the 12 at the ends of the scale make 39 bands in all.
    return out;
}

std::vector<UnitBand> Reimported(const std::string& text)
{
    const ParsedFilters parsed = FilterFile::Parse(text);
    EXPECT_TRUE(parsed.filters.size() > 0);
    // Any parsed filter left in plan.unused fails the test, so each exported line has to find a
    // band.
    const ImportPlan plan = PlanImport(parsed.filters, ChannelBands{100, 300});
    EXPECT_TRUE(plan.unused.empty());
    std::vector<UnitBand> out;
    for (const FittedBand& b : plan.bands)
        out.push_back(b.band);
    return out;
}

TEST(FilterExport, ExportThenImportGivesBackTheSameBands)
{
    const std::vector<ExportBand> bands = Spread();
    std::vector<UnitBand> expected;
    for (const ExportBand& e : bands)
        expected.push_back(e.band);
    for (const std::string& text :
         {FilterExport::ConfigText(bands, "MIC"), FilterExport::Yaml(bands, "MIC")}) {
        const std::vector<UnitBand> back = Reimported(text);
        // The size is checked before the flat bands are passed over, so all 39 bands must come
        // back, flat ones included.
        ASSERT_EQ(back.size(), expected.size()) << text;
        for (std::size_t i = 0; i < back.size(); ++i) {
            // A flat band has no shape to give back, and a shelf has no Q on the unit.
            if (expected[i].gainCode == 24)
                continue;
            EXPECT_EQ(back[i].gainCode, expected[i].gainCode) << i;
            EXPECT_EQ(back[i].freqIndex, expected[i].freqIndex) << i;
            EXPECT_EQ(back[i].type, expected[i].type) << i;
            if (expected[i].type == 0) {
                EXPECT_EQ(back[i].qCode, expected[i].qCode) << i;
            }
        }
    }
}

TEST(FilterExport, TheOtherToolDrawsTheUnitsCurve)
{
    const std::vector<ExportBand> bands = Spread();
    const ParsedFilters parsed = FilterFile::Parse(FilterExport::ConfigText(bands, "MIC"));
    ASSERT_EQ(parsed.filters.size(), bands.size());
    // Each parsed filter's cookbook curve must stay within 0.01 dB of the band as the editor draws
    // it between 20 Hz and 20 kHz.
    for (std::size_t i = 0; i < bands.size(); ++i)
        EXPECT_LT(GapToUnit(parsed.filters[i], bands[i].band), 0.01) << parsed.filters[i].text;
}

TEST(FilterExport, TextAndYamlReadAsTheOtherToolsWriteThem)
{
    const std::vector<ExportBand> bands = {{UnitBand{30, 170, 16, 0}, false},
                                           {UnitBand{36, 61, 10, 1}, true}};
    const std::string text = FilterExport::ConfigText(bands, "Out 1");
    // Gain code 30 is written as 3.0 dB, frequency index 170 as 1000.00 Hz, and Q code 16 as
    // 0.8414.
    EXPECT_NE(text.find("Filter 1: ON PK Fc 1000.00 Hz Gain 3.0 dB Q 0.8414\n"), std::string::npos)
        << text;
    // The bypassed low shelf stays in the text, marked OFF and written as LSC.
    EXPECT_NE(text.find("Filter 2: OFF LSC Fc "), std::string::npos) << text;
    const std::string yaml = FilterExport::Yaml(bands, "Out 1");
    EXPECT_NE(yaml.find("  Out_1_band_1:\n    type: Biquad\n    parameters: {type: Peaking, "
                        "freq: 1000.00, gain: 3.0, q: 0.8414}\n"),
              std::string::npos)
        << yaml;
    // The YAML leaves the bypassed band out of both the filters and the pipeline's names, and it
    // writes the space in "Out 1" as an underscore.
    EXPECT_EQ(yaml.find("Out_1_band_2"), std::string::npos) << yaml; // bypassed
    EXPECT_NE(yaml.find("names: [Out_1_band_1]"), std::string::npos) << yaml;
}

} // namespace
