/*
 * Converts a level reply into meter positions. LevelPositions decodes nine low-byte-first 32-bit
 * readings, and LevelPosition maps each reading by counting the thresholds below it.
 */
#include "controls/LevelReadings.h"

int LevelPosition(uint32_t reading)
{
    int position = 0;
    // Strict comparison: 1873526 stops at index 3 and gives position 3, while 1873527 gives 4.
    while (position < int(kLevelThresholds.size()) && kLevelThresholds[position] < reading)
        ++position;
    return position;
}

std::optional<std::array<int, kLevelPoints>> LevelPositions(const std::vector<uint8_t>& payload)
{
    if (payload.size() < kLevelReplyBytes)
        return std::nullopt;
    std::array<int, kLevelPoints> positions{};
    for (std::size_t i = 0; i < kLevelPoints; ++i) {
        const uint8_t* b = payload.data() + 4 * i;
        const uint32_t reading =
            uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        positions[i] = LevelPosition(reading);
    }
    return positions;
}
