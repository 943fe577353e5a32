#pragma once

#include <QString>
#include <optional>

/// The value grids of the PEQ band editor and the texts and typed entries of its boxes.
/// Every number is read and written with "." whatever the locale.
namespace PeqText {

constexpr int kFreqMin = -170; //!< frequency position of 19.7 Hz
constexpr int kFreqMax = 130;  //!< frequency position of 20.16 kHz
constexpr int kQMin = 0;
constexpr int kQMax = 100;
constexpr int kQStart = 20;
constexpr int kGainMin = -24; //!< -12 dB in half-dB steps
constexpr int kGainMax = 24;

/// Truncates toward zero and limits to lo..hi; NaN gives lo. Safe for any double.
int clampTruncate(double value, int lo, int hi);

/// Hz of a frequency position in double precision: 1000 x step^position.
double frequencyOfPosition(int position);
/// Q step table entry of a Q position (limited to the table).
double qOfPosition(int position);
/// dB of a gain position.
double gainOfPosition(int position);

/// Frequency box text: "1.00KHz", "977.2Hz", "20.16KHz".
QString frequencyText(int position);
/// Q box text: three significant digits, "1.26", "10.1", "128".
QString qText(int position);
/// Gain box text: "0dB", "-3.5dB", "12dB".
QString gainText(int position);

/// Position of a typed frequency entry; nullopt when the text is refused.
std::optional<int> parseFrequencyEntry(const QString& text);
/// Position of a typed Q entry; nullopt when the text is refused.
std::optional<int> parseQEntry(const QString& text);
/// Position of a typed gain entry; nullopt when the text is refused.
std::optional<int> parseGainEntry(const QString& text);

/// Frequency position of a frequency handed in by the owner, by the three-digit rounding
/// rule; limited to the grid.
int frequencyPositionOfHz(double hz);

} // namespace PeqText
