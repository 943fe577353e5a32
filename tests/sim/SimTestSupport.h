#pragma once

#include "link/Commands.h"
#include "link/Lcmd.h"
#include "sim/UnitSimulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

/// A reply frame from the unit taken apart.
struct SimReply
{
    uint8_t source = 0;
    uint8_t destination = 0;
    uint8_t code = 0;
    std::vector<uint8_t> data;
};

/// Reads one reply frame, checking what every reply frame must be: whole, with its
/// markers, a valid checksum and the editor as its destination.
inline std::optional<SimReply> ParseReply(const std::vector<uint8_t>& frame)
{
    std::optional<LCmd> cmd = LCmd::Decode(frame);
    if (!cmd || frame.size() != std::size_t(frame[4]) + 8)
        return std::nullopt;
    uint8_t sum = 0;
    for (std::size_t i = 0; i + 1 < frame.size(); ++i)
        sum ^= frame[i];
    if (sum != frame.back() || frame[3] != 0)
        return std::nullopt;
    return SimReply{frame[2], frame[3], cmd->code, cmd->data};
}

/// Sends one command to the unit and returns its reply; nothing when the unit stays
/// silent. Fails the test when the command does not make exactly one frame or the reply
/// is malformed.
inline std::optional<SimReply> Ask(UnitSimulator& unit, const LCmd& cmd)
{
    const std::vector<SimExchange> ex = unit.Feed(cmd.Encode());
    EXPECT_EQ(ex.size(), 1u);
    if (ex.size() != 1 || ex[0].reply.empty())
        return std::nullopt;
    std::optional<SimReply> reply = ParseReply(ex[0].reply);
    EXPECT_TRUE(reply) << "malformed reply frame";
    return reply;
}

/// The code of the reply to cmd; 0 when the unit stays silent.
inline uint8_t ReplyCode(UnitSimulator& unit, const LCmd& cmd)
{
    std::optional<SimReply> r = Ask(unit, cmd);
    return r ? r->code : 0;
}

/// The five PRESET DATA (or ROM DATA) chunks of an image put back together.
inline std::vector<uint8_t> ReadImage(UnitSimulator& unit, uint8_t request, uint8_t replyCode)
{
    std::vector<uint8_t> image;
    for (int k = 0; k <= 4; ++k) {
        std::optional<SimReply> r = Ask(unit, CM_MCS_CMD(unit.address(), request, k));
        EXPECT_TRUE(r && r->code == replyCode && r->data.size() == 41 && r->data[0] == k);
        if (r && r->data.size() > 1)
            image.insert(image.end(), r->data.begin() + 1, r->data.end());
    }
    image.resize(195); // the last chunk ends in spare bytes
    return image;
}

/// The active preset's image as PRESET DATA delivers it.
inline std::vector<uint8_t> ActiveImage(UnitSimulator& unit)
{
    return ReadImage(unit, PRESET_DATA, REPLY_PRESET_DATA);
}
