#pragma once

#include "link/Lcmd.h"

#include <cstdint>
#include <vector>

/// The frame of a reply from the unit whose address is reply.address: the source byte is
/// the unit's address and the destination byte 0, the editor.
std::vector<uint8_t> EncodeReply(const LCmd& reply);

/// Whether the last byte of a frame is the XOR of every byte before it. False for a frame
/// too short to hold a checksum.
bool ChecksumMatches(const std::vector<uint8_t>& frame);

/// Byte 3 of a frame from the editor: the unit it is meant for.
constexpr std::size_t kDestinationOffset = 3;
