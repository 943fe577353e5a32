#pragma once

/// What the reader thread does when a whole reply wait passed without port activity.
enum class SilenceAction
{
    Rewrite, ///< write the held block again (nothing is written once it was given up)
    Wait,    ///< let one more grace period pass
    GiveUp,  ///< drop the held block and report that the unit did not answer
};

/// Counts of silent periods that a reader thread keeps between writes.
struct SilenceCounts
{
    int rewrites = 0; ///< back to 0 on every requested write and on giving up
    int grace = 0;    ///< not reset on giving up, so later silences report at once
};

/// Advances the counts by one silent period. A unit gets retryLimit rewrites, then four
/// grace periods, and is given up on the period after; until the next rewrite every further
/// silent period gives up again.
SilenceAction SilenceStep(SilenceCounts& counts, int retryLimit);
