/*
 * Tests the Scales conversions between the unit's stored codes and the values and texts the editor
 * shows. They cover the frequency index and Hz, PEQ gain and Q codes, gain, limit and gate slider
 * positions, delay in samples, effect, balance and AGC texts, name lists, and the printf-like
 * Format and ShortestGeneral helpers. Most cases pin exact strings, leading spaces included, so
 * any change of width or rounding fails at once. Round-trip tests walk every code from 0 to its
 * maximum and require the inverse to return the same code. The local helpers read texts back
 * without the locale, the way the entry boxes do.
 */
#include "model/Scales.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace Scales;

namespace {

// NaN and infinity probe how the converters treat input that no control can produce.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

/// Number at the start of a text, read without the locale.
double leadingNumber(const std::string& text)
{
    // Leading spaces are skipped because many texts are right-aligned, such as " 20.1Hz".
    // from_chars stops at the first character that is not part of the number, such as 'H', and
    // leaves value at 0 if nothing parses.
    size_t start = text.find_first_not_of(' ');
    double value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

/// Reads a PEQ frequency text back the way its entry box does: "KHz" texts are in kHz.
double hzOfPeqText(const std::string& text)
{
    const double value = leadingNumber(text);
    // 'K' appears only in kHz forms, so "1.00KHz" reads as 1000 Hz while "19.7Hz" stays 19.7.
    return text.find('K') != std::string::npos ? value * 1000.0 : value;
}

} // namespace

// --- frequency index ---------------------------------------------------------------------

TEST(FrequencyIndex, IsThirtiethOctaveStepsAround1kHz)
{
    for (int i = 0; i <= kFreqIndexMax; ++i) {
        // Index 170 is 1 kHz and each step is a thirtieth of an octave, so index 200 gives
        // 1000·2^(30/30) = 2000 Hz. The reference is computed in long double and must equal the
        // float result exactly once rounded to float.
        const long double exact = 1000.0L * std::pow(2.0L, (i - 170) / 30.0L);
        EXPECT_EQ(FrequencyOfIndex(i), static_cast<float>(exact)) << "index " << i;
    }
    EXPECT_EQ(FrequencyOfIndex(170), 1000.0f);
}

TEST(FrequencyIndex, EveryIndexMapsBackToItself)
{
    // The inverse must recover every index exactly, so rounding in either direction may never
    // drift by a step.
    for (int i = 0; i <= kFreqIndexMax; ++i)
        EXPECT_EQ(IndexOfFrequency(FrequencyOfIndex(i)), i) << "index " << i;
}

TEST(FrequencyIndex, TellingRowsAndTheirTexts)
{
    struct Row
    {
        int index;
        double hz;
        double tolerance;
        const char* highPass;
        const char* highCut;
    };
    // Index 0 reads "Bypass" as an input high-pass but 19.7 as a high cut. From index 170 up,
    // texts switch to kHz with two decimals; below it they use Hz with one decimal.
    const Row rows[] = {
        {0, 19.686, 0.001, "  Bypass", " 19.7"},     {1, 20.146, 0.001, " 20.1Hz", " 20.1"},
        {61, 80.586, 0.001, " 80.6Hz", " 80.6"},     {71, 101.53, 0.01, " 101.5Hz", " 101.5"},
        {101, 203.06, 0.01, " 203.1Hz", " 203.1"},   {118, 300.76, 0.01, " 300.8Hz", " 300.8"},
        {169, 977.159, 0.001, " 977.2Hz", " 977.2"}, {170, 1000.0, 0.0, "1.00KHz", "1.00K"},
        {200, 2000.0, 0.0, "2.00KHz", "2.00K"},      {243, 5401.4, 0.1, "5.40KHz", "5.40K"},
        {300, 20158.7, 0.1, "20.16KHz", "20.16K"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const float hz = FrequencyOfIndex(r.index);
        EXPECT_NEAR(hz, r.hz, r.tolerance);
        EXPECT_EQ(InputHighPassText(r.index), r.highPass);
        EXPECT_EQ(HighCutText(hz), r.highCut);
    }
    // Only the MIC and MUSIC high-pass have an off position.
    EXPECT_EQ(FilterFreqText(FrequencyOfIndex(0)), " 19.7Hz");
    // Unlike the input high-pass, the subwoofer and plain filter texts print index 0 as a
    // frequency.
    EXPECT_EQ(SubwooferFreqText(FrequencyOfIndex(0)), " 19.7Hz");
    EXPECT_EQ(SubwooferFreqText(FrequencyOfIndex(118)), " 300.8Hz");
    // The subwoofer form never switches to kHz.
    EXPECT_EQ(SubwooferFreqText(1000.0), " 1000.0Hz");
}

TEST(FrequencyIndex, IndexOfFrequencyRounding)
{
    struct Case
    {
        double hz;
        int index;
    };
    const Case cases[] = {
        {300.8, 118},
        {1000.0, 170},
        // These two frequencies are neighbouring floats; the first gives an index of
        // exactly 170.5 in single precision, which rounds down.
        {1011.61957, 170},
        {1011.61963, 171},
        {304.251648, 118},
        {304.251678, 119},
        // Not limited to the unit's range.
        {25000.0, 309},
        {10.0, -29},
    };
    // Results outside the unit's range are returned unclamped. For 25000 Hz, 170 + 30·log2(25) ≈
    // 309.3 gives 309, and for 10 Hz, 170 + 30·log2(0.01) ≈ −29.3 gives −29.
    for (const Case& c : cases)
        EXPECT_EQ(IndexOfFrequency(c.hz), c.index) << c.hz << " Hz";
}

TEST(FrequencyIndex, UnusableFrequenciesGiveIndexesOutsideTheRange)
{
    // Zero, negatives, NaN and a subnormal give an index below 0, and infinite or huge inputs give
    // one above kFreqIndexMax. A range check on the result therefore rejects them all.
    for (double hz : {0.0, -0.0, -100.0, kNaN, -kInf, 1e-320})
        EXPECT_LT(IndexOfFrequency(hz), 0) << hz;
    for (double hz : {kInf, 1e300})
        EXPECT_GT(IndexOfFrequency(hz), kFreqIndexMax) << hz;
}

// --- PEQ gain and Q ----------------------------------------------------------------------

TEST(PeqGain, CodeOfDbTruncates)
{
    struct Case
    {
        double db;
        int code;
    };
    // The code is 24 + 2·dB truncated toward zero. So 3.7 dB gives 31.4 → 31, −3.7 dB gives 16.6 →
    // 16, and −0.4 dB gives 23.2 → 23. NaN yields 0 and 1e300 saturates at the int maximum.
    const Case cases[] = {{0.0, 24},  {12.0, 48}, {-12.0, 0},
                          {1.5, 27},  {3.5, 31},  {3.7, 31},
                          {-3.5, 17}, {-3.7, 16}, {0.4, 24},
                          {-0.4, 23}, {kNaN, 0},  {1e300, std::numeric_limits<int>::max()}};
    for (const Case& c : cases)
        EXPECT_EQ(PeqGainCodeOfDb(c.db), c.code) << c.db << " dB";
    // The inverse is (code − 24)/2, so code 47 is 11.5 dB.
    EXPECT_EQ(DbOfPeqGainCode(0), -12.0);
    EXPECT_EQ(DbOfPeqGainCode(24), 0.0);
    EXPECT_EQ(DbOfPeqGainCode(47), 11.5);
}

TEST(QScale, StepTableAsShown)
{
    const char* const shown = "0.4 0.42 0.45 0.47 0.5 0.53 0.56 0.59 0.63 0.67 "
                              "0.71 0.75 0.79 0.84 0.89 0.94 1 1.06 1.12 1.19 "
                              "1.26 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2 2.1 "
                              "2.2 2.4 2.5 2.7 2.8 3 3.2 3.4 3.6 3.8 "
                              "4 4.2 4.5 4.8 5 5.3 5.7 6 6.3 6.7 "
                              "7.1 7.6 8 8.5 9 9.5 10.1 10.7 11.3 12 "
                              "12.7 13.5 14 15 16 17 18 19 20 21 "
                              "23 24 25 27 29 30 32 34 36 38 "
                              "40 43 45 48 51 54 57 60 64 68 "
                              "72 76 81 85 91 96 102 108 114 121 "
                              "128";
    std::istringstream in(shown);
    std::string expected;
    int code = 0;
    // The loop counts the words of the table as it checks them; 101 words means codes 0..100, so
    // kQCodeMax is 100.
    for (; in >> expected; ++code)
        EXPECT_EQ(PeqQText(code), expected) << "code " << code;
    EXPECT_EQ(code, kQCodeMax + 1);
    // Held in single precision.
    EXPECT_EQ(QOfCode(20), static_cast<double>(1.26f));
    EXPECT_EQ(QStepTable()[56], static_cast<double>(10.1f));
    // Codes outside 0..kQCodeMax take the value of the nearer end entry.
    EXPECT_EQ(QOfCode(-5), QOfCode(0));
    EXPECT_EQ(QOfCode(500), 128.0);
}

TEST(QScale, EveryEntryMapsBackToItsCodeExcept1p3)
{
    for (int code = 0; code <= kQCodeMax; ++code) {
        // Codes 20 and 21 show as 1.26 and 1.3, yet Q 1.3 maps to code 20. Code 21 is therefore
        // the one entry whose stored value and text do not return to it.
        const int expected = code == 21 ? 20 : code;
        EXPECT_EQ(QCodeOfQ(QOfCode(code)), expected) << "stored entry of code " << code;
        EXPECT_EQ(QCodeOfQ(leadingNumber(PeqQText(code))), expected) << "text of code " << code;
    }
}

TEST(QScale, CodeOfQEdges)
{
    struct Case
    {
        double q;
        int code;
    };
    // Beyond either end the code leaves 0..100; the callers limit it.
    const Case cases[] = {{1.3, 20}, {1.26, 20}, {128.0, 100}, {0.4, 0},
                          {1.0, 16}, {2.0, 28},  {0.3, -5},    {200.0, 106}};
    // Past the table the code keeps counting steps: Q 0.3 gives −5 and Q 200 gives 106.
    for (const Case& c : cases)
        EXPECT_EQ(QCodeOfQ(c.q), c.code) << "Q " << c.q;
    for (double q : {0.0, -1.0, kNaN, 1e-320})
        EXPECT_LT(QCodeOfQ(q), 0) << q;
    // Like the frequency index, unusable Q values land below 0 or above kQCodeMax rather than on a
    // valid code.
    EXPECT_GT(QCodeOfQ(kInf), kQCodeMax);
}

// --- channel gain, limit, gate ------------------------------------------------------------

TEST(GainScale, CodesDbAndTexts)
{
    struct Case
    {
        int code;
        double db;
        const char* text;
    };
    // Code 90 is 0 dB. Steps are 0.5 dB from code 30 upward (102 → +6, 31 → −29.5) and 1 dB below
    // 30 (29 → −31, 0 → −60). Whole decibels print without a decimal.
    const Case cases[] = {
        {114, 12.0, "  +12dB"}, {102, 6.0, "  +6dB"},   {91, 0.5, "  +0.5dB"},
        {90, 0.0, "  +0dB"},    {89, -0.5, "  -0.5dB"}, {31, -29.5, "  -29.5dB"},
        {30, -30.0, "  -30dB"}, {29, -31.0, "  -31dB"}, {0, -60.0, "  -60dB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DbOfGainCode(c.code), c.db) << "code " << c.code;
        EXPECT_EQ(GainText(c.code), c.text) << "code " << c.code;
    }
    // A gain position is 90 minus the code, so position −24 is code 114, position 90 is code 0,
    // and code 102 is position −12.
    EXPECT_EQ(GainCodeOfPosition(0), 90);
    EXPECT_EQ(GainCodeOfPosition(-24), 114);
    EXPECT_EQ(GainCodeOfPosition(90), 0);
    EXPECT_EQ(GainPositionOfCode(102), -12);
}

TEST(GainScale, LimitTextsClickedAndRefreshed)
{
    struct Case
    {
        int position;
        const char* clicked;
        const char* refreshed;
    };
    // A limit position is the code minus 90. The clicked text follows the gain scale, while the
    // refreshed one keeps 0.5 dB steps all the way down. So position −61 reads −31.0 when clicked
    // but −30.5 when refreshed, and −90 reads −60.0 against −45.0.
    const Case cases[] = {
        {24, "12.0dB", "12.0dB"},    {1, " 0.5dB", " 0.5dB"},     {0, " 0.0dB", " 0.0dB"},
        {-1, "-0.5dB", "-0.5dB"},    {-59, "-29.5dB", "-29.5dB"}, {-60, "-30.0dB", "-30.0dB"},
        {-61, "-31.0dB", "-30.5dB"}, {-90, "-60.0dB", "-45.0dB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LimitTextClicked(c.position), c.clicked) << "position " << c.position;
        EXPECT_EQ(LimitTextRefreshed(c.position), c.refreshed) << "position " << c.position;
    }
    // Position −90 is code 0 and position 24 is code 114, the two ends of the limit range.
    EXPECT_EQ(LimitCodeOfPosition(-90), 0);
    EXPECT_EQ(LimitCodeOfPosition(24), 114);
    EXPECT_EQ(LimitPositionOfCode(90), 0);
}

TEST(GateScale, PositionsAndTexts)
{
    struct Case
    {
        int position;
        const char* text;
    };
    // Each gate position is −0.5 dB, so position 21 reads −10.5 dB. At 0 a space takes the place
    // of the sign. Code and position add to 180: position 40 is code 140.
    const Case cases[] = {{180, "-90.0dB"}, {21, "-10.5dB"}, {1, "-0.5dB"}, {0, " 0.0dB"}};
    for (const Case& c : cases)
        EXPECT_EQ(GateText(c.position), c.text) << "position " << c.position;
    EXPECT_EQ(GatePositionOfCode(180), 0);
    EXPECT_EQ(GatePositionOfCode(0), 180);
    EXPECT_EQ(GateCodeOfPosition(40), 140);
}

// --- delay, effects, balance, AGC ---------------------------------------------------------

TEST(DelayScale, MillisecondAndMetreTexts)
{
    struct Case
    {
        int samples;
        const char* ms;
        const char* metres;
    };
    // The scale is 48 samples per millisecond, so 480 samples read 10.000 ms. Metres are 0.344 per
    // millisecond, so 4800 samples read 34.400 M. At 100 ms the text outgrows its width and the
    // leading space is lost.
    const Case cases[] = {
        {0, " 0.000 ms", " 0.000 M"},
        {1, " 0.021 ms", " 0.007 M"},
        // 3 samples are exactly 0.0625 ms; the tie goes to the even digit, as printf does.
        {3, " 0.062 ms", " 0.021 M"},
        {48, " 1.000 ms", " 0.344 M"},
        {480, "10.000 ms", " 3.440 M"},
        {4800, "100.000 ms", "34.400 M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DelayMsText(c.samples), c.ms) << c.samples << " samples";
        EXPECT_EQ(DelayMetresText(c.samples), c.metres) << c.samples << " samples";
    }
}

TEST(EffectScale, Texts)
{
    struct Case
    {
        std::string (*text)(int);
        int code;
        const char* expected;
    };
    // Each effect text has its own field width and unit. ReverbTimeText alone writes "ms" with no
    // space before it.
    const Case cases[] = {
        {EchoDelayText, 400, " 400 ms"},   {EchoDelayText, 5, "   5 ms"},
        {EchoRepeatText, 100, " 100%"},    {EchoRepeatText, 0, "   0%"},
        {EchoDoubleText, 37, "  37%"},     {EchoLevelText, 50, "    50"},
        {ReverbLevelText, 100, "   100"},  {ReverbPreDelayText, 250, " 250 ms"},
        {ReverbTimeText, 10, "  10ms"},    {ReverbStereoText, 7, "   7 ms"},
        {ReverbExciterText, 50, "    50"}, {EffectLevelText, 100, "     100"},
        {EffectLevelText, 0, "       0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.code), c.expected) << "code " << c.code;
}

TEST(BalanceAndAgc, Texts)
{
    struct Case
    {
        std::string (*text)(int);
        int code;
        const char* expected;
    };
    // Balance 100 is the centre. Below it the text shows 100 − code as three digits after a minus
    // (50 → −050), and above it code − 100 after a plus. AGC is code × 0.5 dB, with the minus sign
    // set apart and the number padded to four characters.
    const Case cases[] = {
        {BalanceText, 0, "   -100"},   {BalanceText, 50, "   -050"},  {BalanceText, 99, "   -001"},
        {BalanceText, 100, "   +000"}, {BalanceText, 101, "   +001"}, {BalanceText, 200, "   +100"},
        {AgcText, 0, "- 0.0dB"},       {AgcText, 1, "- 0.5dB"},       {AgcText, 21, "-10.5dB"},
        {AgcText, 60, "-30.0dB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.code), c.expected) << "code " << c.code;
}

// --- names --------------------------------------------------------------------------------

TEST(Names, ListsAndTheirEnds)
{
    struct Case
    {
        std::string (*text)(int);
        int code;
        const char* expected;
    };
    // A code outside a list gives an empty string rather than an error. Preset numbers 0..3 are
    // F01..F04, and 4..19 are U01..U16.
    const Case cases[] = {
        {FilterTypeName, 0, "BYPASS"},
        {FilterTypeName, 1, "Butterworth -6dB/oct"},
        {FilterTypeName, 8, "Butterworth -48dB/oct"},
        {FilterTypeName, 9, "Bessel -6dB/oct"},
        {FilterTypeName, 16, "Bessel -48dB/oct"},
        {FilterTypeName, 17, "Link/Riley -12dB/oct"},
        {FilterTypeName, 18, "Link/Riley -24dB/oct"},
        {FilterTypeName, 20, "Link/Riley -48dB/oct"},
        {FilterTypeName, 21, ""},
        {FilterTypeName, -1, ""},
        {PeqTypeName, 0, "Peak"},
        {PeqTypeName, 1, "Low Shelf"},
        {PeqTypeName, 2, "High Shelf"},
        {PeqTypeName, 3, ""},
        {FbtText, 0, "Normal"},
        {FbtText, 1, "Level 1"},
        {FbtText, 6, "Level 6"},
        {FbtText, 7, ""},
        {InputSelectText, 0, "AUTO"},
        {InputSelectText, 1, "DVD"},
        {InputSelectText, 2, "BGM"},
        {InputSelectText, -1, ""},
        {PresetNumberText, 0, "F01"},
        {PresetNumberText, 3, "F04"},
        {PresetNumberText, 4, "U01"},
        {PresetNumberText, 12, "U09"},
        {PresetNumberText, 13, "U10"},
        {PresetNumberText, 19, "U16"},
        {PresetNumberText, 20, ""},
        {PresetNumberText, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(c.code), c.expected) << "code " << c.code;
}

// --- PEQ editor texts ---------------------------------------------------------------------

TEST(PeqTexts, FrequencyTextOfEveryStepReadsBackToThatStep)
{
    // Reading each step's PEQ text back must land on the same index, so the printed digits are
    // precise enough for every step. For example, index 170 prints "1.00KHz", which reads as 1000
    // Hz and maps back to 170.
    for (int i = 0; i <= kFreqIndexMax; ++i) {
        const std::string text = PeqFreqText(FrequencyOfIndex(i));
        EXPECT_EQ(IndexOfFrequency(hzOfPeqText(text)), i) << text;
    }
    EXPECT_EQ(PeqFreqText(FrequencyOfIndex(0)), "19.7Hz");
    EXPECT_EQ(PeqFreqText(FrequencyOfIndex(170)), "1.00KHz");
    EXPECT_EQ(PeqFreqText(FrequencyOfIndex(300)), "20.16KHz");
}

TEST(PeqTexts, GainText)
{
    // PEQ gain texts carry no plus sign and drop a trailing .0.
    EXPECT_EQ(PeqGainText(0.0), "0dB");
    EXPECT_EQ(PeqGainText(-3.5), "-3.5dB");
    EXPECT_EQ(PeqGainText(12.0), "12dB");
    EXPECT_EQ(PeqGainText(1.5), "1.5dB");
}

// --- number forms -------------------------------------------------------------------------

TEST(NumberForms, ShortestGeneral)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // Up to 15 significant digits are printed and trailing zeros are trimmed. So 1/3 gives fifteen
    // 3s, 0.1 + 0.2 rounds to 0.3, −0.0 loses its sign, and 1.26f shows its float error.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {12.0, "12"},
        {-29.5, "-29.5"},
        {-31.0, "-31"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {static_cast<double>(1.26f), "1.25999999046326"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortestGeneral(c.value), c.text) << c.text;
}

TEST(NumberForms, FormatFollowsPrintf)
{
    struct Case
    {
        const char* fmt;
        double value;
        const char* text;
    };
    // The f, e, g, G and d conversions follow printf, with its flags, width and precision. %d
    // truncates the double toward zero, maps NaN to 0 and saturates at the 64-bit maximum.
    // Infinity prints as inf with spaces rather than zeros for padding, and an unknown conversion
    // or a lone trailing % is copied as text.
    const Case cases[] = {
        {"%10.2f", 481 * 20.8f, "  10004.80"},
        {"%10.2f", 1023 * 20.8f, "  21278.40"},
        {"%10.2f", static_cast<float>(349525.3333333333 / 466), "    750.05"},
        {"%10.2f", static_cast<float>(349525.3333333333 / 40), "   8738.13"},
        {"%7.1f", 25.0, "   25.0"},
        {"%4.0f", 0.5, "   0"},
        {"%4.0f", 1.5, "   2"},
        {"%-6.1f|", 2.5, "2.5   |"},
        {"%+.1f", 2.5, "+2.5"},
        {"% .1f", 2.5, " 2.5"},
        {"%05.1f", -2.5, "-02.5"},
        {"%.3g", 10.1f, "10.1"},
        {"%e", 1234.5, "1.234500e+03"},
        {"%G", 1e-10, "1E-10"},
        {"%03d", -5, "-05"},
        {"%.3d", 7, "007"},
        {"%d", 7.9, "7"},
        {"%d", kNaN, "0"},
        {"%d", 1e300, "9223372036854775807"},
        {"%5.1f", kInf, "  inf"},
        {"%05.1f", -kInf, " -inf"},
        {"100%%", 0, "100%"},
        {"%q", 1, "%q"},
        {"trailing %", 1, "trailing %"},
        {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.fmt, c.value), c.text) << c.fmt;
    // A null format gives an empty string.
    EXPECT_EQ(Format(nullptr, 1.0), "");
    // Width and precision are capped, so no request can overrun the conversion.
    EXPECT_FALSE(Format("%999999.999999f", 1e308).empty());
}
