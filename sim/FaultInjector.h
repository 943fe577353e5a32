#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

/// How a bad line or a failing unit is imitated.
struct FaultSettings
{
    double dropProbability = 0.0;    //!< chance that a reply is never sent
    double corruptProbability = 0.0; //!< chance that one bit of a reply is flipped
    /// Flip the bit in the reply's length byte rather than anywhere in the frame, so that
    /// every damaged reply tests how the editor finds its way to the next frame.
    bool damageLength = false;
    long long silentAfter = -1; //!< replies before the unit goes quiet; -1 never
    uint32_t seed = 0;          //!< the same seed repeats the same faults
};

/// What became of one reply on its way out.
enum class ReplyFate
{
    Sent,
    Dropped,
    Corrupted,
    Silenced
};

/// Decides, reply by reply, which replies are lost, damaged or never made.
class FaultInjector
{
public:
    /// Where a frame's length byte sits.
    static constexpr std::size_t kLengthOffset = 4;

    explicit FaultInjector(const FaultSettings& settings);

    /// Applies the faults to one reply frame; a corrupted frame is changed in place.
    /// Nothing but a Sent or Corrupted frame is to be written.
    ReplyFate Apply(std::vector<uint8_t>& frame);

private:
    bool chance(double probability);

    FaultSettings m_settings;
    std::mt19937 m_rng;
    long long m_replies = 0;
};
