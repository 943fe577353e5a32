#pragma once

#include "sim/UnitImage.h"

/// The four factory presets F01..F04 (NORMAL, EASY, EXPERT, THEATER) by preset number 0..3;
/// any other number gives NORMAL. NORMAL holds the settings the editor starts with, so a
/// fresh unit and a fresh editor agree.
const UnitImage& FactoryPreset(int number);

/// What a user preset holds before anything is stored in it: the NORMAL settings under the
/// name "Default", the name the editor lists for an empty user preset.
UnitImage EmptyUserPreset();

/// The active preset of a unit after power-on or a factory default: NORMAL with the key
/// shift at its middle position (no shift), the input on AUTO and nothing muted.
UnitImage PowerOnPreset();
