#pragma once

/// Prototype coefficients of the high-pass and low-pass filter families, by filter type code.
namespace FilterTables {

constexpr int kBypass = 0;
constexpr int kButterworth1 = 1;
constexpr int kButterworthFirst = 2; //!< codes 2..8: Butterworth order 2..8
constexpr int kButterworthLast = 8;
constexpr int kBesselFirst = 9; //!< codes 9..16: Bessel order 1..8
constexpr int kBesselLast = 16;
constexpr int kLinkRiley12 = 17;
constexpr int kLinkRiley24 = 18;
constexpr int kLinkRiley36 = 19;
constexpr int kLinkRiley48 = 20;
constexpr int kMaxCode = 20;

/// One Butterworth row: column 0 is 1.0 when the filter has a first-order section (a = 1.0),
/// columns 1..4 the damping of second-order sections, 0 meaning none.
using ButterworthRow = float[5];

/// One Bessel column: a of the section (0 meaning none), b for second-order sections.
struct BesselPair
{
    float a;
    float b;
};
using BesselRow = BesselPair[5];

/// Row of Butterworth code 2..8; a row without sections for any other code.
const ButterworthRow& Butterworth(int code);
/// Row of Bessel code 9..16; a row without sections for any other code.
const BesselRow& Bessel(int code);

} // namespace FilterTables
