#include "sim/SimFrames.h"

#include <utility>

std::vector<uint8_t> EncodeReply(const LCmd& reply)
{
    // LCmd encodes the editor's direction (source 0, destination address). A reply swaps
    // the two bytes; the checksum is an XOR over both, so it stays valid.
    std::vector<uint8_t> frame = reply.Encode();
    std::swap(frame[2], frame[kDestinationOffset]);
    return frame;
}

bool ChecksumMatches(const std::vector<uint8_t>& frame)
{
    if (frame.size() < 2)
        return false;
    uint8_t sum = 0;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        sum ^= frame[i];
    return sum == frame.back();
}
