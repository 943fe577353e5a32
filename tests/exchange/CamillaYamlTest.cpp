/*
 * Feeds a YAML filter configuration to FilterFile::Parse and checks which entries become source
 * filters and which are skipped, each with a reason. The sample mixes flow and block mappings, a
 * quoted key, a trailing comment, the slope and bandwidth forms, and entries the importer cannot
 * use, so a single parse covers every outcome the assertions name.
 */
#include "exchange/FilterFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Of the eight entries under filters, five are read; rumble (a Highpass), volume (a Gain) and
// notype (a Peaking with neither q nor bandwidth) are skipped, as are the devices and pipeline
// sections.
const char* const kConfig = R"(---
devices:
  samplerate: 48000
  chunksize: 1024
filters:
  peak_100:
    type: Biquad
    parameters: {type: Peaking, freq: 100, gain: -7.3, q: 0.5}
  shelf_low:   # bass lift
    type: Biquad
    parameters: {type: Lowshelf, freq: 80, gain: 4.0, slope: 6}
  "treble":
    type: Biquad
    description: block style, quoted name
    parameters:
      type: Highshelf
      freq: 9000
      gain: -2.5
      q: 0.8
  wide:
    type: Biquad
    parameters: {type: Peaking, freq: 2000, gain: 3, bandwidth: 1.0}
  rumble:
    type: Biquad
    parameters: {type: Highpass, freq: 20, q: 0.7}
  volume:
    type: Gain
    parameters: {gain: -3}
  notype:
    type: Biquad
    parameters: {type: Peaking, freq: 300, gain: 2}
  inline: {type: Biquad, parameters: {type: Peaking, freq: 500, gain: 1.5, q: 2}}
pipeline:
  - type: Filter
    channels: [0]
    names: [peak_100, shelf_low]
)";

TEST(CamillaYaml, BiquadBandsAreReadInOrderAndTheRestSaysWhy)
{
    const ParsedFilters p = FilterFile::Parse(kConfig);
    EXPECT_EQ(p.format, FilterFormat::CamillaYaml);
    ASSERT_EQ(p.filters.size(), 5u);
    EXPECT_EQ(p.filters[0].shape, SourceShape::Peak);
    EXPECT_DOUBLE_EQ(p.filters[0].frequencyHz, 100);
    EXPECT_DOUBLE_EQ(p.filters[0].gainDb, -7.3);
    EXPECT_DOUBLE_EQ(p.filters[0].q, 0.5);
    EXPECT_EQ(p.filters[0].line, 6);
    EXPECT_EQ(p.filters[1].shape, SourceShape::LowShelf);
    // The slope of 6 from the text reaches the conversion as 0.5, together with the shelf's 4 dB
    // gain.
    EXPECT_DOUBLE_EQ(p.filters[1].q, ShelfQOfSlope(0.5, 4.0)); // 6 dB per octave
    EXPECT_EQ(p.filters[2].shape, SourceShape::HighShelf);
    EXPECT_DOUBLE_EQ(p.filters[2].frequencyHz, 9000);
    EXPECT_DOUBLE_EQ(p.filters[2].q, 0.8);
    EXPECT_DOUBLE_EQ(p.filters[3].q, QOfBandwidth(1.0));
    EXPECT_DOUBLE_EQ(p.filters[4].frequencyHz, 500);
    EXPECT_DOUBLE_EQ(p.filters[4].q, 2);

    ASSERT_EQ(p.skipped.size(), 5u);
    EXPECT_EQ(p.skipped[0].line, 2); // devices
    EXPECT_NE(p.skipped[0].reason.find("not read"), std::string::npos);
    EXPECT_NE(p.skipped[1].reason.find("Highpass"), std::string::npos);
    EXPECT_NE(p.skipped[2].reason.find("not a biquad"), std::string::npos);
    EXPECT_NE(p.skipped[3].reason.find("no usable q"), std::string::npos);
    EXPECT_EQ(p.skipped[4].line, 33); // pipeline
}

TEST(CamillaYaml, ATextWithoutFiltersSaysSo)
{
    // An empty filters key yields no filters, and the pipeline key is still reported as skipped.
    const ParsedFilters p = FilterFile::Parse("filters:\npipeline: []\n");
    EXPECT_TRUE(p.filters.empty());
    ASSERT_EQ(p.skipped.size(), 1u);
    EXPECT_NE(p.skipped[0].reason.find("pipeline"), std::string::npos);
}

} // namespace
