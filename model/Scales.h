#pragma once

#include <string>

/// Conversions between the unit's integer codes and engineering values, and the texts
/// shown beside each control. Every number is written with "." whatever the locale.
namespace Scales {

constexpr int kFreqIndexMax = 300;    //!< frequency index 0..300
constexpr int kFreqIndexOf1kHz = 170; //!< index of 1000 Hz
constexpr int kPeqGainZero = 24;      //!< PEQ gain code of 0 dB
constexpr int kGainZero = 90;         //!< channel gain / limit code of 0 dB
constexpr int kQCodeMax = 100;        //!< Q codes 0..100
constexpr int kBalanceCentre = 100;   //!< balance code of the centre
constexpr int kKeyNoShift = 5;        //!< key shift code without shift

/// Frequency ratio of one index step: 30 steps per octave.
constexpr double kFreqStep = 1.023373891996775;

// --- frequency index -------------------------------------------------------------------
/// Hz of index i (0..300), computed in extended precision, stored in single precision.
float FrequencyOfIndex(int index);
/// Index of a frequency: single-precision log, truncated, an exact half rounds down.
/// Not limited to 0..300; zero, negative and NaN frequencies give an index far below 0.
int IndexOfFrequency(double hz);

// --- PEQ gain and Q --------------------------------------------------------------------
/// PEQ gain code (24 = 0 dB, 0.5 dB steps) of a dB value, truncated toward zero.
int PeqGainCodeOfDb(double db);
/// dB of a PEQ gain code.
double DbOfPeqGainCode(int code);
/// Q code of a Q value by the logarithmic formula and its one-digit rounding rule.
/// Not limited; callers clamp to 0..100. Zero, negative and NaN Q give a code far below 0.
int QCodeOfQ(double q);
/// Q step table entry of a Q code (0..100; clamped).
double QOfCode(int code);
/// The whole Q step table, 101 entries.
const double* QStepTable();

// --- shortest general form -------------------------------------------------------------
/// Up to 15 significant digits, no trailing zeros, no trailing point: 0, 0.5, -29.5, 12.
std::string ShortestGeneral(double value);
/// printf-style formatting that always uses "." as the decimal point. Every conversion in
/// fmt writes \p value: f e g (and upper case) with flags "-+ 0", width and precision, and
/// d i u of the value truncated toward zero; "%%" writes "%". Rounds as printf does.
std::string Format(const char* fmt, double value);

// --- channel gain and limit ------------------------------------------------------------
/// dB of a gain code: half-dB steps down to -30 dB (code 30), whole dB below.
double DbOfGainCode(int code);
/// Gain code of a gain track bar position: 90 - position.
int GainCodeOfPosition(int position);
/// Gain track bar position of a gain code.
int GainPositionOfCode(int code);
/// Gain text: "  +0dB", "  +12dB", "  -0.5dB", "  -31dB".
std::string GainText(int code);
/// Limit code of a limit up-down position: position + 90.
int LimitCodeOfPosition(int position);
/// Limit up-down position of a limit code.
int LimitPositionOfCode(int code);
/// Limit text when the up-down is clicked: "%4.1fdB" of the gain-table dB.
std::string LimitTextClicked(int position);
/// Limit text written by a refresh from the model: "%4.1fdB" of position x 0.5.
std::string LimitTextRefreshed(int position);

// --- gate -----------------------------------------------------------------------------
/// Gate track bar position of a threshold code: 180 - code.
int GatePositionOfCode(int code);
/// Threshold code of a gate track bar position.
int GateCodeOfPosition(int position);
/// Gate text of a track bar position: "%4.1fdB" of -position x 0.5.
std::string GateText(int position);

// --- delay ------------------------------------------------------------------------------
/// Milliseconds per sample at 48 kHz, the exact double the unit uses.
constexpr double kMsPerSample = 0.020833333333333332;
/// Metres per sample at 344 m/s.
double MetresPerSample();
/// Delay text in milliseconds: "%6.3f ms".
std::string DelayMsText(int samples);
/// Delay text in metres: "%6.3f M".
std::string DelayMetresText(int samples);

// --- effect parameters ------------------------------------------------------------------
std::string EchoDelayText(int code);      //!< "%4.0f ms"
std::string EchoRepeatText(int code);     //!< "%4.0f%"
std::string EchoDoubleText(int code);     //!< "%4.0f%"
std::string EchoLevelText(int code);      //!< "%6.0f"
std::string ReverbLevelText(int code);    //!< "%6.0f"
std::string ReverbPreDelayText(int code); //!< "%4.0f ms"
std::string ReverbTimeText(int code);     //!< "%4.0fms"
std::string ReverbStereoText(int code);   //!< "%4.0f ms"
std::string ReverbExciterText(int code);  //!< "%6.0f"
std::string EffectLevelText(int code);    //!< "%8.0f"

// --- balance, AGC -----------------------------------------------------------------------
/// Balance text: three spaces then "+%03d" or "%04d" of code - 100.
std::string BalanceText(int code);
/// AGC text: "-%4.1fdB" of code x 0.5.
std::string AgcText(int code);

// --- filters ----------------------------------------------------------------------------
/// Name of a filter type code 0..20 ("BYPASS", "Butterworth -6dB/oct", ...); "" outside.
std::string FilterTypeName(int code);
/// Name of a PEQ band type 0..2: "Peak", "Low Shelf", "High Shelf".
std::string PeqTypeName(int type);
/// High-pass / low-pass text of a frequency: "%4.2fKHz" from 1 kHz, else " %4.1fHz".
std::string FilterFreqText(double hz);
/// High-pass text of an index on MIC or MUSIC: "  Bypass" at index 0.
std::string InputHighPassText(int index);
/// Subwoofer filter text, always " %4.1fHz".
std::string SubwooferFreqText(double hz);
/// Reverb high-cut text: "%4.2fK" from 1 kHz, else " %4.1f".
std::string HighCutText(double hz);
/// PEQ editor frequency text: "%4.2fKHz" from 1 kHz, else "%4.1fHz" (no leading space).
std::string PeqFreqText(double hz);
/// PEQ editor Q text of a Q code: the step table entry with three significant digits.
std::string PeqQText(int code);
/// PEQ editor gain text: the dB value in shortest general form followed by "dB".
std::string PeqGainText(double db);

// --- choices ----------------------------------------------------------------------------
std::string FbtText(int level);        //!< "Normal", "Level 1".."Level 6"
std::string InputSelectText(int code); //!< "AUTO", "DVD", "BGM"
/// Preset number text: "F01".."F04" for 0..3, "U01".."U16" for 4..19, "" otherwise.
std::string PresetNumberText(int number);

} // namespace Scales
