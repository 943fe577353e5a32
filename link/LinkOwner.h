#pragma once

#include <cstdint>
#include <vector>

/// Why a link reports trouble; the detail byte that comes with it is described per value.
enum class LinkError : uint8_t
{
    LINK_NO_REPLY = 0,        ///< the unit stayed silent; detail: the address given up on
    LINK_WAIT_FAILED = 1,     ///< the port went away; the reader thread has ended
    LINK_READ_INCOMPLETE = 2, ///< kept for the numbering; a non-blocking read never completes late
    LINK_READ_FAILED = 3,     ///< a read failed; reading goes on
    LINK_CLOSE_TIMEOUT = 5,   ///< Close waited too long for the reader thread
    LINK_WAIT_ERROR = 6,      ///< waiting for port events failed; the reader thread has ended
};

/// Why the last Open of a link failed: the step that went wrong and the system's error
/// number for it, which tells a missing device from a busy or forbidden one.
struct PortOpenError
{
    /// The part of opening that failed.
    enum class Step : uint8_t
    {
        None,         ///< nothing failed: the last Open succeeded, or none was tried
        AlreadyOpen,  ///< the link still holds a port
        Device,       ///< the device could not be opened, locked for us alone or set up
        Events,       ///< the reader thread's wake-up events could not be made
        ReaderThread, ///< the reader thread could not be started
    };

    Step step = Step::None;
    int error = 0; ///< errno of the failing step (EBUSY for AlreadyOpen); 0 when none failed

    /// Whether an Open failed.
    bool failed() const { return step != Step::None; }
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
    virtual void OnLinkError(LinkError code, uint8_t detail) = 0;
    /// A complete frame the link dropped, and why. Queued: the link has moved on.
    virtual void OnLinkFrameDropped(const std::vector<uint8_t>& /*frame*/, FrameFault /*why*/) {}
    /// The unit's checksums have never matched; from now on this link judges frames by
    /// their markers alone. Queued.
    virtual void OnLinkChecksumsIgnored() {}
    /// One raw received byte from a plain LComm; a protocol link gathers frames instead.
    virtual void OnLinkByte(uint8_t /*byte*/) {}
};
