#include "link/LinkSilence.h"

namespace {
constexpr int kGracePeriods = 3; // the give-up comes when the grace count is above this
}

SilenceAction SilenceStep(SilenceCounts& counts, int retryLimit)
{
    if (counts.rewrites < retryLimit) {
        counts.grace = 0;
        ++counts.rewrites;
        return SilenceAction::Rewrite;
    }
    if (counts.grace > kGracePeriods) {
        counts.rewrites = 0;
        return SilenceAction::GiveUp;
    }
    ++counts.grace;
    return SilenceAction::Wait;
}
