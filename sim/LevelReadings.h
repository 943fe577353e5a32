#pragma once

#include <array>
#include <chrono>
#include <cstdint>

/// Points of the signal chain the unit reports: MIC, IN L, IN R, OUT L, OUT R, CNT, WOOF,
/// AUX L, AUX R.
constexpr std::size_t kLevelPoints = 9;

/// The reading of 0 dB on the meters; readings scale with amplitude (20 dB per decade).
constexpr uint32_t kLevelZeroDb = 1873526;

/// The nine level readings at time t. Each point swings on its own slow cycle, with a
/// faster flutter on top, from below the lowest meter step to above the clip step, so a
/// level display shows every meter moving through its whole range.
std::array<uint32_t, kLevelPoints> LevelReadingsAt(std::chrono::milliseconds t);
