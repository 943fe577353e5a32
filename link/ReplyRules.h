#pragma once

#include "link/Lcmd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// What the unit must send back to one request, where the command catalogue makes that
/// certain. A request without a certain answer (parameter changes, the keep-alive poll,
/// the release) takes any reply as its answer.
struct ReplyRule
{
    static constexpr int kAny = -1;

    int code = kAny;              ///< the reply code that answers, or kAny
    std::size_t minPayload = 0;   ///< fewest payload bytes the answer carries
    std::size_t maxPayload = 254; ///< most payload bytes the answer carries
    int echo = kAny;              ///< payload byte 0 of the answer (a chunk or name index)

    /// Whether only one particular reply answers the request.
    bool certain() const { return code != kAny; }
};

/// How a received reply relates to the request awaiting it.
enum class ReplyFit
{
    Answer,     ///< it answers the request (a refusal, NAK, always does)
    Misfit,     ///< the awaited code, but a length or index the request rules out: damaged
    Unexpected, ///< another reply code: it answers something else
};

/// The rule for the answer to an encoded request frame, read from its code and payload.
ReplyRule ReplyRuleFor(const std::vector<uint8_t>& requestFrame);
/// Judges a decoded reply against the rule of the request it would answer.
ReplyFit FitOfReply(const ReplyRule& rule, const LCmd& reply);
