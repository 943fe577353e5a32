#pragma once

#include "link/Lcmd.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

/// Routes each reply from the unit to the handlers attached for its code. A reply whose
/// payload is shorter than what its handlers read reaches none of them, so a handler may
/// index the payload up to the length its code guarantees without checking.
class ReplyDispatcher
{
public:
    /// Called with the address the reply came from and its payload.
    using Handler = std::function<void(uint8_t source, const std::vector<uint8_t>& payload)>;

    /// What became of one reply.
    enum class Outcome
    {
        Handled,    ///< at least one handler ran
        TooShort,   ///< the payload lacks bytes the handlers read; nothing ran
        Unattached, ///< no handler is attached for the code
    };

    /// The fewest payload bytes a reply of this code must carry to be handled.
    static std::size_t MinimumPayload(uint8_t code);
    /// Whether reply lacks bytes that its code's handlers read.
    static bool IsTooShort(const LCmd& reply);

    /// Adds handler for replies of code, after those already attached.
    void attach(uint8_t code, Handler handler);
    /// Hands reply to the handlers of its code, in the order they were attached.
    Outcome dispatch(const LCmd& reply) const;

private:
    std::map<uint8_t, std::vector<Handler>> m_handlers;
};
