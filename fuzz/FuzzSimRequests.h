#pragma once

#include "fuzz/FuzzInput.h"
#include "link/Commands.h"
#include "sim/SimFrames.h"
#include "sim/UnitSimulator.h"

#include <chrono>

namespace FuzzSimRequestsDetail {

/// A unit whose level readings do not depend on when the input runs; locked with a
/// password when asked, so the lock commands meet both states.
inline UnitSimulator makeUnit(bool locked)
{
    UnitSettings settings;
    if (locked)
        settings.password = "1234";
    UnitSimulator unit(settings);
    unit.SetClock([] { return std::chrono::milliseconds(1234); });
    return unit;
}

/// A reply the editor can take: a frame with a valid checksum, from the unit, to the editor.
inline bool isSoundReply(const std::vector<uint8_t>& reply, uint8_t address)
{
    return reply.empty() || (LCmd::Decode(reply).has_value() && ChecksumMatches(reply) &&
                             reply[2] == address && reply[kDestinationOffset] == 0);
}

} // namespace FuzzSimRequestsDetail

/// The simulated unit's request side on any input, read twice. First as the raw bytes on
/// the line, so damaged and partial frames meet the assembler; then as a list of commands
/// (destination choice, code, payload length, payload), each sent as a well-formed frame,
/// so the input reaches every command handler with any payload. The first byte chooses a
/// locked or unlocked unit. Checks that every reply is a sound frame, that a frame for the
/// unit always gets one exchange, and that the unit's state stays in range.
inline FuzzProblem FuzzSimRequests(const uint8_t* data, std::size_t size)
{
    using namespace FuzzSimRequestsDetail;
    FuzzChecks check;
    const bool locked = size > 0 && (data[0] & 1);

    UnitSimulator raw = makeUnit(locked);
    for (const SimExchange& ex : raw.Feed(data, size))
        check.expect(isSoundReply(ex.reply, raw.address()), "unsound reply to a raw frame");
    check.expect(raw.PartialFrameBytes() < RequestFramer::kMaxFrame, "partial frame too long");

    UnitSimulator unit = makeUnit(locked);
    FuzzInput in(data, size);
    in.byte();
    while (!in.empty()) {
        const uint8_t choice = in.byte();
        const uint8_t destination =
            choice == ALL_UNITS ? ALL_UNITS : (choice == 0xFE ? uint8_t(2) : unit.address());
        LCmd cmd(destination, in.byte());
        cmd.data = in.bytes(in.byte());
        const std::vector<SimExchange> exchanges = unit.Feed(cmd.Encode());
        check.expect(exchanges.size() == 1, "a whole frame was not taken as one request");
        for (const SimExchange& ex : exchanges)
            check.expect(isSoundReply(ex.reply, unit.address()), "unsound reply to a command");
        check.expect(unit.presetNumber() >= 0 && unit.presetNumber() < UnitSimulator::kPresetCount,
                     "preset number out of range");
    }
    return check.problem();
}
