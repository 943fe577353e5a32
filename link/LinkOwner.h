#pragma once

#include <cstdint>
#include <vector>

/// Why a link reports trouble. The numbers are the ones the session compares against.
enum LinkError : int
{
    LINK_NO_REPLY = 0,        ///< the unit stayed silent; detail: the address given up on
    LINK_WAIT_FAILED = 1,     ///< the port went away; the reader thread has ended
    LINK_READ_INCOMPLETE = 2, ///< kept for the numbering; a non-blocking read never completes late
    LINK_READ_FAILED = 3,     ///< a read failed; reading goes on
    LINK_CLOSE_TIMEOUT = 5,   ///< Close waited too long for the reader thread
    LINK_WAIT_ERROR = 6,      ///< waiting for port events failed; the reader thread has ended
};

/// Why a received frame was dropped instead of being handed over.
enum class FrameFault : int
{
    Checksum,   ///< the checksum does not match: a byte was damaged on the line
    Misfit,     ///< the awaited reply code with a length or index its request rules out
    Unexpected, ///< a reply code that does not answer the request awaiting its reply
    Late,       ///< a second answer to the request before: the line was slow, not damaged
};

/// Receives what a link has to say. Every call arrives on the main thread, so an owner
/// never needs a lock of its own for it.
class LLinkOwner
{
public:
    virtual ~LLinkOwner() = default;

    /// One complete received frame. The reader thread waits until this returns, so the
    /// owner may enqueue the next command here but must not close or destroy the link.
    virtual void OnLinkFrame(const std::vector<uint8_t>& frame) = 0;
    /// A link error with its detail byte (see LinkError). Queued: the link has moved on.
    virtual void OnLinkError(int code, uint8_t detail) = 0;
    /// A complete frame the link dropped, and why. Queued: the link has moved on.
    virtual void OnLinkFrameDropped(const std::vector<uint8_t>& /*frame*/, FrameFault /*why*/) {}
    /// The unit's checksums have never matched; from now on this link judges frames by
    /// their markers alone. Queued.
    virtual void OnLinkChecksumsIgnored() {}
    /// One raw received byte from a plain LComm; a protocol link gathers frames instead.
    virtual void OnLinkByte(uint8_t /*byte*/) {}
};
