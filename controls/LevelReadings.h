#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

/// Number of level points the unit reports in one reply.
constexpr std::size_t kLevelPoints = 9;
/// Bytes of a level reply: one 32-bit reading per point.
constexpr std::size_t kLevelReplyBytes = kLevelPoints * 4;

/// Readings that separate the meter positions, ascending: 0 dB (1873526) scaled by
/// -15, -10, -5, 0, +5, +10, +14 and +18 dB.
constexpr std::array<uint32_t, 8> kLevelThresholds = {333165,  592461,  1053561, 1873526,
                                                      3331652, 5924611, 9389877, 14881952};

/// Meter position (0..8) of one reading: the number of thresholds strictly below it.
int LevelPosition(uint32_t reading);

/// The nine meter positions of a level reply's payload (readings low byte first), or
/// nothing when the payload is too short to hold all nine; bytes past the ninth are ignored.
std::optional<std::array<int, kLevelPoints>> LevelPositions(const std::vector<uint8_t>& payload);
