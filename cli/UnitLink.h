#pragma once

#include "link/ChecksumPolicy.h"
#include "link/Lcmd.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// How long the tool waits for the unit, the editor's own times by default.
struct LinkTimings
{
    int replyWaitMs = 2000;  //!< one wait for a reply
    int retryLimit = 2;      //!< times a request is written again on silence
    int graceWaits = 4;      //!< further silent waits, after the rewrites, before giving up
    int scanWaitMs = 100;    //!< one wait for the ID TYPE reply of the scan
    int scanWaits = 5;       //!< silent scan waits before the unit counts as not found
    int recallWaitMs = 3000; //!< the wait after a recall, which takes the unit longer
    int quietMs = 50;        //!< a half frame followed by this much silence is dropped
    int damagedRetries = 3;  //!< times a damaged answer is asked for again
};

/// One serial port to one unit, used synchronously: a request is written and the caller
/// waits for the reply that answers it. Replies to something else are passed over, a
/// damaged answer is asked for again, and silence is met with the editor's rewrites.
class UnitLink
{
public:
    explicit UnitLink(const LinkTimings& timings = LinkTimings());
    ~UnitLink();
    UnitLink(const UnitLink&) = delete;
    UnitLink& operator=(const UnitLink&) = delete;

    /// Opens the port raw 8N1 at 9600 baud for exclusive use.
    bool Open(const std::string& path, std::string& error);
    /// Lets queued output leave, then closes the port.
    void Close();
    const LinkTimings& timings() const { return m_timings; }

    /// Writes request and returns the reply that answers it (a NAK included). waitMs is one
    /// wait, retries the rewrites on silence, graceWaits further silent waits after them.
    /// Nothing, with the reason in error, when the unit stays silent, keeps sending damaged
    /// answers or the port fails.
    std::optional<LCmd> Request(const LCmd& request, int waitMs, int retries, int graceWaits,
                                std::string& error);
    /// Request with the reply wait and retry limit of a connected unit.
    std::optional<LCmd> Request(const LCmd& request, std::string& error);
    /// Writes a frame that expects no answer.
    bool Send(const LCmd& command, std::string& error);

    /// Sees every frame: written (out true) and received, whole or damaged.
    using Trace = std::function<void(bool out, const std::vector<uint8_t>& frame)>;
    /// Starts showing every frame to trace; an empty function stops it.
    void SetTrace(Trace trace) { m_trace = std::move(trace); }

private:
    enum class Got
    {
        Answer,
        Damaged,
        Nothing,
        Failed
    };
    bool writeAll(const std::vector<uint8_t>& bytes, std::string& error);
    bool writeFrame(const std::vector<uint8_t>& frame, std::string& error);
    Got await(const std::vector<uint8_t>& request, int waitMs, LCmd& reply, std::string& error);
    Got judgeReady(const std::vector<uint8_t>& request, LCmd& reply);

    LinkTimings m_timings;
    int m_fd = -1;
    FrameAssembler m_assembler;
    ChecksumPolicy m_checksums; //!< per opening of the port, as the editor keeps it per session
    Trace m_trace;
};
