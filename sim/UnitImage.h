#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The unit's preset store and the frames that carry its presets.
namespace UnitStore {
constexpr std::size_t kImageSize = 195; //!< status byte, then the preset's settings
constexpr std::size_t kChunkSize = 40;  //!< image bytes per chunk frame
constexpr std::size_t kLastChunk = 4;   //!< chunks 0..4 carry one image
constexpr std::size_t kNameLength = 7;  //!< names are exactly 7 characters
constexpr int kFactoryPresets = 4;      //!< F01..F04, preset numbers 0..3
constexpr int kUserPresets = 16;        //!< U01..U16, preset numbers 4..19
constexpr int kPresets = kFactoryPresets + kUserPresets;
constexpr uint8_t kSavedStatus = 255; //!< status byte of a saved user preset
} // namespace UnitStore

/// One preset as the unit keeps, sends and receives it.
using UnitImage = std::array<uint8_t, UnitStore::kImageSize>;

/// The 16-bit value at offset, stored high byte first.
inline uint16_t WordAt(const UnitImage& image, std::size_t offset)
{
    return static_cast<uint16_t>((image[offset] << 8) | image[offset + 1]);
}

/// Stores a 16-bit value at offset, high byte first.
inline void PutWord(UnitImage& image, std::size_t offset, uint16_t value)
{
    image[offset] = static_cast<uint8_t>(value >> 8);
    image[offset + 1] = static_cast<uint8_t>(value & 0xFF);
}
