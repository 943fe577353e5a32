/*
 * Replays the stored link_frames fuzz inputs through FuzzLinkFrames as a gtest case.
 */
#include "fuzz/FuzzLinkFrames.h"
#include "fuzz/FuzzReplay.h"

TEST(FuzzRegressions, LinkFrames)
{
    FuzzReplay::replay("link_frames", FuzzLinkFrames);
}
