#pragma once

#include "app/shell/Fmain.h"
#include "fuzz/FuzzInput.h"
#include "link/Commands.h"
#include "tests/support/SilentPrompts.h"

#include <utility>

namespace FuzzMainDispatchDetail {

/// The reply codes the editor understands; most structured frames carry one of them.
constexpr uint8_t kReplyCodes[] = {ACK,
                                   NAK,
                                   REPLY_ID_TYPE,
                                   REPLY_VERSION,
                                   REPLY_PRESET_NUMBER,
                                   REPLY_SAVE_FLAG,
                                   REPLY_PRESET_DATA,
                                   REPLY_DOWNLOAD_PRESET,
                                   REPLY_ROM_DATA,
                                   REPLY_PRESET_NAME,
                                   REPLY_LOCK_PARAM,
                                   REPLY_PASSWORD,
                                   REPLY_LEVEL_SHOW};

/// A reply frame as the unit sends it: its address as the source, the editor (0) as the
/// destination.
inline std::vector<uint8_t> replyFrame(uint8_t source, uint8_t code, std::vector<uint8_t> payload)
{
    LCmd reply(source, code);
    reply.data = std::move(payload);
    std::vector<uint8_t> frame = reply.Encode();
    std::swap(frame[2], frame[3]); // the checksum is an XOR over both, so it still holds
    return frame;
}

} // namespace FuzzMainDispatchDetail

/// The main window's whole reply path on any input, with no link open, read twice: first
/// as the bytes on the line, gathered into frames as the link gathers them, then as a
/// list of replies (source choice, code choice, payload length, payload), each handed over
/// as a well-formed frame so that every handler meets every payload. Checks that the
/// window survives and keeps the unit's active preset number in range.
inline FuzzProblem FuzzMainDispatch(TfmMain& window, const uint8_t* data, std::size_t size)
{
    using namespace FuzzMainDispatchDetail;
    FuzzChecks check;
    FrameAssembler assembler;
    for (std::size_t i = 0; i < size; ++i) {
        std::vector<uint8_t> frame;
        if (assembler.Feed(data[i]))
            while (assembler.Take(frame))
                window.OnLinkFrame(frame);
    }

    FuzzInput in(data, size);
    while (!in.empty()) {
        const uint8_t sourceChoice = in.byte();
        const uint8_t codeChoice = in.byte();
        const uint8_t source = sourceChoice < 0xF0 ? window.UnitAddress() : sourceChoice;
        const uint8_t code = codeChoice < 0xF0 ? kReplyCodes[codeChoice % std::size(kReplyCodes)]
                                               : uint8_t(codeChoice - 0xF0);
        window.OnLinkFrame(replyFrame(source, code, in.bytes(in.byte())));
        const int preset = window.session().currentPresetNumber;
        check.expect(preset >= 0 && preset <= DeviceSession::kLastPresetNumber,
                     "active preset number out of range");
    }
    return check.problem();
}

/// As above on a new main window, so that one input replays the same way every time.
inline FuzzProblem FuzzMainDispatch(const uint8_t* data, std::size_t size)
{
    SilentPrompts prompts;
    TfmMain window(prompts);
    return FuzzMainDispatch(window, data, size);
}
