#pragma once

#include "sim/UnitImage.h"

#include <cstdint>
#include <vector>

/// What a command did to the active preset.
enum class ParameterResult
{
    NotParameter, //!< the code is not a parameter command
    Applied,      //!< the payload was taken into the image
    Rejected,     //!< too short, or it names a channel, band or field that does not exist
};

/// Applies one parameter command (input select, gate .. balance, the reverb, effect, FBT,
/// mic effect and sync values, the preset name and the two service coefficient commands)
/// to a preset image. Payloads carry 16-bit values low byte first. Extra payload bytes
/// are ignored; a rejected command leaves the image as it was.
ParameterResult ApplyParameterCommand(UnitImage& image, uint8_t code,
                                      const std::vector<uint8_t>& payload);
