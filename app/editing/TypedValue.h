#pragma once

#include "app/editing/EditingBindings.h"

#include <QString>

#include <optional>
#include <vector>

/// Reading a value the user typed into a value box and finding the control position it
/// stands for. A box's texts (one text per position, possibly in more than one unit, as a
/// delay shows milliseconds and metres) are the scale the typed value is matched against,
/// so every box accepts exactly the units it can show.
namespace TypedValue {

/// A text read as a number with its unit, or as a single word (such as "Bypass").
struct Reading
{
    bool isNumber = false;
    double value = 0;  //!< the number as written
    QString unit;      //!< the unit as written, lower case; empty for none
    double factor = 1; //!< what one unit is in the unit's base ("k" is 1000 Hz)
    QString family;    //!< the base the unit belongs to ("hz" for "khz" and "k")
    QString word;      //!< the word, lower case, when the text is no number
    double base() const { return value * factor; }
};

/// Reads a typed or shown text: an optional sign, a decimal number with "." and an optional
/// unit that some box shows (dB, ms, m, %, Hz, kHz, k), spaces anywhere between; or one word.
/// Returns nothing for anything else (empty text, letters after a number that are no unit,
/// two numbers).
std::optional<Reading> read(const QString& text);

/// The position of min..max that the typed text stands for, or nothing when the text is no
/// value of these scales. scales[0] is the box's own text of a position; later ones are the
/// same positions in other units the user may type (the delay's metres beside its
/// milliseconds). A number without a unit is taken in the unit the box shows now (shown); a
/// number with a unit is matched against the first scale that shows that unit. The position
/// chosen is the one whose shown value is nearest; halfway between two, the larger value.
/// Out-of-range values therefore end at an end of the range. A word picks the position that
/// shows that word.
std::optional<int> positionOf(const QString& typed, const QString& shown, int min, int max,
                              const std::vector<PositionText>& scales);

} // namespace TypedValue
