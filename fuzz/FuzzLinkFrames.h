#pragma once

#include "fuzz/FuzzInput.h"
#include "link/Commands.h"
#include "link/Lcmd.h"

#include <algorithm>

/// Checks one assembled frame: its length byte describes it, its markers are where the
/// length byte puts them (the assembler resynchronises on any other), and Decode takes
/// exactly the payload Encode would have written.
inline void checkFrame(FuzzChecks& check, const std::vector<uint8_t>& frame)
{
    check.expect(frame.size() >= 8 && frame.size() <= FrameAssembler::kMaxFrame &&
                     frame[0] == 0x10 && frame[1] == 0x02 && frame.size() == frame[4] + 8u,
                 "assembled frame disagrees with its length byte");
    const std::optional<LCmd> cmd = LCmd::Decode(frame);
    const std::size_t len = frame[4];
    const bool wellFormed = len >= 1 && frame[len + 5] == 0x10 && frame[len + 6] == 0x03;
    check.expect(cmd.has_value() == wellFormed, "Decode disagrees with the frame markers");
    if (!cmd)
        return;
    check.expect(LogWordOf(cmd->code) != nullptr, "code without a log word");
    // Encode puts the address where the destination goes; every byte from the length
    // byte to the end marker must come back as it was received.
    const std::vector<uint8_t> again = cmd->Encode();
    check.expect(again.size() == frame.size() &&
                     std::equal(frame.begin() + 4, frame.end() - 1, again.begin() + 4),
                 "re-encoded frame differs");
}

/// The receive side of the link on any byte stream: the stream goes through the frame
/// assembler one byte at a time, as the reader thread hands it over, and every frame it
/// completes is decoded and logged by its code word. The whole input is also decoded as
/// if it were one frame. Checks that the assembler only completes frames its length byte
/// describes and that Decode takes exactly the payload Encode would have written.
inline FuzzProblem FuzzLinkFrames(const uint8_t* data, std::size_t size)
{
    FuzzChecks check;
    FrameAssembler assembler;
    for (std::size_t i = 0; i < size; ++i) {
        assembler.Feed(data[i]);
        check.expect(assembler.Pending() < FrameAssembler::kMaxFrame, "partial frame too long");
        std::vector<uint8_t> frame;
        while (assembler.Take(frame))
            checkFrame(check, frame);
    }
    const std::optional<LCmd> whole = LCmd::Decode(std::vector<uint8_t>(data, data + size));
    check.expect(!whole || whole->data.size() + LCmd::kFrameOverhead <= size,
                 "Decode took more payload than the input holds");
    return check.problem();
}
