#pragma once

#include "sim/UnitImage.h"

#include <cstddef>
#include <string>
#include <vector>

/// Where the unit keeps each setting inside a preset image. Multi-byte blocks keep their
/// 16-bit values high byte first: a filter is its type, then its frequency index (2); a
/// gate is A, B (2), threshold; a PEQ band is gain, frequency index (2), Q, type.
namespace UnitLayout {

constexpr std::size_t kStatus = 0;
constexpr std::size_t kName = 1; //!< 7 characters
constexpr std::size_t kFbtLevel = 8;
constexpr std::size_t kEchoDelay = 68; //!< 16-bit
constexpr std::size_t kEchoRepeat = 70;
constexpr std::size_t kEchoLevel = 71;
constexpr std::size_t kEchoDouble = 72;
constexpr std::size_t kReverbPreDelay = 73;
constexpr std::size_t kReverbTime = 74;
constexpr std::size_t kReverbLevel = 75;
constexpr std::size_t kReverbStereo = 76;
constexpr std::size_t kReverbExciter = 77;
constexpr std::size_t kEffectLevel = 81;
constexpr std::size_t kMicEffect = 136;
constexpr std::size_t kAgc = 176;
constexpr std::size_t kSync = 179;
/// The live settings at the image's end: they stay with the unit when a preset is
/// recalled.
constexpr std::size_t kInputSelect = 192;
constexpr std::size_t kKeyShift = 193;
constexpr std::size_t kMute = 194;

constexpr std::size_t kFilterSize = 3;
constexpr std::size_t kGateSize = 4;
constexpr std::size_t kBandSize = 5;

/// Marks a block a channel does not have.
constexpr int kNone = -1;

/// Where one channel's blocks start in the image; kNone where the channel lacks one.
struct ChannelBlocks
{
    const char* name; //!< for messages: "MIC", "Main", ...
    int gain;
    int limit;
    int gate;
    int peq; //!< the first of its bands
    int bands;
    int bypassMask; //!< bit n set: band n bypassed
    int highPass;
    int lowPass;
    int balance;
    int delay; //!< 16-bit; the MIC's is the echo delay
};

/// The channel a command names by group and channel number; null when there is none.
const ChannelBlocks* ChannelAt(int group, int number);

/// One named field of the image.
struct Field
{
    std::string name;
    std::size_t offset;
    std::size_t size;
};

/// Every field of the image, in image order, each byte in exactly one field.
std::vector<Field> Fields();

} // namespace UnitLayout
