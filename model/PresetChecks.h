#pragma once

#include "model/PresetImage.h"

#include <optional>
#include <string>

/// Whether a preset read from a file holds only values the unit can take. A file is
/// applied to the unit field by field, so one wild value (a frequency index of 63000, a
/// delay of 20000 samples) would reach the unit as it stands; such a file is refused
/// whole, and the user is told which field is wrong.
namespace PresetChecks {

/// The first field that holds a value outside its range, in the words of the window.
struct BadField
{
    std::string field;   //!< "MIC PEQ 1 frequency", "name character 3"
    long value = 0;      //!< the value the file holds
    std::string allowed; //!< "0..300", "0 or 1", "printable characters"
};

/// The first field of a preset file image (name through the bypass masks) whose value is
/// out of range, in image order; nothing when every field is in range.
std::optional<BadField> FirstBadField(const PresetFileImage& image);
/// The same for a whole preset image, which also holds the input select, the key shift
/// and the mute flag. The status byte is not a parameter and is not examined.
std::optional<BadField> FirstBadField(const PresetImage& image);

/// The first bad field of a unit file record that a download would write into the unit
/// (status byte 255): its preset number (4..19), then its image. Other records are never
/// sent and may hold anything.
std::optional<BadField> FirstBadField(const BankSlot& slot);

/// One line for the user: "MIC PEQ 1 frequency: 63126 (allowed 0..300)".
std::string Describe(const BadField& bad);

} // namespace PresetChecks
