// Texts shown beside the controls. The odd widths and leading spaces are part of the
// look of each control and are kept exactly.

#include "model/Scales.h"

namespace {

/// The entry of a fixed list of names, or "" outside it.
template <size_t N> std::string nameOf(const char* const (&names)[N], int index)
{
    // Negative indexes fail the first test, so any int outside 0..N-1 yields the empty string.
    return index >= 0 && index < static_cast<int>(N) ? names[index] : "";
}

/// Text of a frequency in kHz from 1 kHz up, in Hz below.
std::string kiloOrUnitText(double hz, const char* kiloFmt, const char* unitFmt)
{
    // Exactly 1000 Hz takes the kilo form; NaN fails the comparison and takes the unit form.
    return hz >= 1000.0 ? Scales::Format(kiloFmt, hz * 0.001) : Scales::Format(unitFmt, hz);
}

} // namespace

namespace Scales {

std::string GainText(int code)
{
    const double db = DbOfGainCode(code);
    // Negative values get their minus from ShortestGeneral. Code 90 gives "  +0dB", code 89 gives
    // -0.5 as "  -0.5dB", and code 29 is below the half-dB range and gives -31 as "  -31dB".
    return (db >= 0.0 ? "  +" : "  ") + ShortestGeneral(db) + "dB";
}

std::string LimitTextClicked(int position)
{
    // The position maps to a gain code, then through the gain table. Position -61 gives code 29
    // and -31 dB, shown as "-31.0dB".
    return Format("%4.1fdB", DbOfGainCode(LimitCodeOfPosition(position)));
}

std::string LimitTextRefreshed(int position)
{
    // The value is simply half the position, so position -61 reads "-30.5dB" here, unlike the
    // clicked text.
    return Format("%4.1fdB", position * 0.5);
}

std::string GateText(int position)
{
    // Position 0 reads " 0.0dB": a negated zero would print as "-0.0dB", and the compiler
    // is free to fold the negation into the factor, so the zero is set explicitly.
    const double db = position * -0.5;
    return Format("%4.1fdB", db == 0.0 ? 0.0 : db);
}

std::string DelayMsText(int samples)
{
    // 48 samples give 0.99999999999999994 ms, which rounds to "1.000", padded to " 1.000 ms".
    return Format("%6.3f", samples * kMsPerSample) + " ms";
}

std::string DelayMetresText(int samples)
{
    // One sample is about 0.0071667 m, so 100 samples read " 0.717 M".
    return Format("%6.3f", samples * MetresPerSample()) + " M";
}

std::string EchoDelayText(int code)
{
    // The int code widens to double for Format, e.g. 120 gives " 120 ms".
    return Format("%4.0f", code) + " ms";
}

std::string EchoRepeatText(int code)
{
    // The percent sign is appended after formatting, so the format needs no "%%".
    return Format("%4.0f", code) + "%";
}

std::string EchoDoubleText(int code)
{
    return Format("%4.0f", code) + "%";
}

std::string EchoLevelText(int code)
{
    return Format("%6.0f", code);
}

std::string ReverbLevelText(int code)
{
    return Format("%6.0f", code);
}

std::string ReverbPreDelayText(int code)
{
    return Format("%4.0f", code) + " ms";
}

std::string ReverbTimeText(int code)
{
    return Format("%4.0f", code) + "ms";
}

std::string ReverbStereoText(int code)
{
    return Format("%4.0f", code) + " ms";
}

std::string ReverbExciterText(int code)
{
    return Format("%6.0f", code);
}

std::string EffectLevelText(int code)
{
    return Format("%8.0f", code);
}

std::string BalanceText(int code)
{
    const int d = code - kBalanceCentre;
    // Zero padding goes after the sign, so code 105 gives "   +005" and code 95 gives "   -005".
    return d >= 0 ? Format("   +%03d", d) : Format("   %04d", d);
}

std::string AgcText(int code)
{
    // The minus sign is literal, so code 0 reads "- 0.0dB" and code 20 reads "-10.0dB".
    return Format("-%4.1fdB", code * 0.5);
}

std::string FilterTypeName(int code)
{
    static const char* const kNames[] = {
        "BYPASS",
        "Butterworth -6dB/oct",
        "Butterworth -12dB/oct",
        "Butterworth -18dB/oct",
        "Butterworth -24dB/oct",
        "Butterworth -30dB/oct",
        "Butterworth -36dB/oct",
        "Butterworth -42dB/oct",
        "Butterworth -48dB/oct",
        "Bessel -6dB/oct",
        "Bessel -12dB/oct",
        "Bessel -18dB/oct",
        "Bessel -24dB/oct",
        "Bessel -30dB/oct",
        "Bessel -36dB/oct",
        "Bessel -42dB/oct",
        "Bessel -48dB/oct",
        "Link/Riley -12dB/oct",
        "Link/Riley -24dB/oct",
        "Link/Riley -36dB/oct",
        "Link/Riley -48dB/oct",
    };
    return nameOf(kNames, code);
}

std::string PeqTypeName(int type)
{
    static const char* const kNames[] = {"Peak", "Low Shelf", "High Shelf"};
    return nameOf(kNames, type);
}

std::string FilterFreqText(double hz)
{
    return kiloOrUnitText(hz, "%4.2fKHz", " %4.1fHz");
}

std::string InputHighPassText(int index)
{
    // Index 170 gives exactly 1000 Hz, which shows as "1.00KHz".
    return index == 0 ? "  Bypass" : FilterFreqText(FrequencyOfIndex(index));
}

std::string SubwooferFreqText(double hz)
{
    // No kilo form is used here, so 1200 Hz reads " 1200.0Hz".
    return Format(" %4.1fHz", hz);
}

std::string HighCutText(double hz)
{
    return kiloOrUnitText(hz, "%4.2fK", " %4.1f");
}

std::string PeqFreqText(double hz)
{
    return kiloOrUnitText(hz, "%4.2fKHz", "%4.1fHz");
}

std::string PeqQText(int code)
{
    // Three significant digits with trailing zeros removed: code 16 gives "1", code 56 gives
    // "10.1", code 100 gives "128". Out-of-range codes are clamped by QOfCode.
    return Format("%.3g", QOfCode(code));
}

std::string PeqGainText(double db)
{
    // Unlike GainText, no plus sign is added, and both signed zeros give "0dB".
    return ShortestGeneral(db) + "dB";
}

std::string FbtText(int level)
{
    static const char* const kNames[] = {"Normal",  "Level 1", "Level 2", "Level 3",
                                         "Level 4", "Level 5", "Level 6"};
    return nameOf(kNames, level);
}

std::string InputSelectText(int code)
{
    static const char* const kNames[] = {"AUTO", "DVD", "BGM"};
    return nameOf(kNames, code);
}

std::string PresetNumberText(int number)
{
    // The number passes through Format as a double, and %02d writes its whole part. Number 0 gives
    // "F01", and number 4 starts the user range at "U01".
    if (number >= 0 && number <= 3)
        return Format("F%02d", number + 1);
    if (number >= 4 && number <= 19)
        return Format("U%02d", number - 3);
    return "";
}

} // namespace Scales
