#pragma once

#include "model/PresetRecord.h"

#include <array>
#include <cstdint>

/// The 195-byte form in which the unit sends, stores and receives a preset.
using PresetImage = std::array<uint8_t, Preset::kImageSize>;
/// Image bytes 1..191 (name through the bypass masks): the content of a preset file.
using PresetFileImage = std::array<uint8_t, Preset::kFileImageSize>;

/// The whole image of r, with status as byte 0. 16-bit values go high byte first.
PresetImage PackPresetImage(const PresetRecord& r, uint8_t status = 0);
/// The preset file image of r: everything but the status, input select, key shift and mute.
PresetFileImage PackFileImage(const PresetRecord& r);
/// Reads image bytes 1..194 into r; the status byte is not part of the record.
void UnpackPresetImage(const PresetImage& image, PresetRecord& r);
/// Reads a preset file image into r; input select, key shift and mute keep their values.
void UnpackFileImage(const PresetFileImage& image, PresetRecord& r);

/// One stored-preset slot: the preset number, then chunk buffer bytes 0..195 (status byte,
/// image bytes 1..194 and one further byte no reader uses).
using BankSlot = std::array<uint8_t, Preset::kSlotSize>;
/// The sixteen slots of user presets U01..U16; slot k holds preset number k + 4.
using PresetBank = std::array<BankSlot, Preset::kUserPresets>;
/// One flag per user preset U01..U16: whether the unit holds stored data for it.
using SavedFlags = std::array<bool, Preset::kUserPresets>;
