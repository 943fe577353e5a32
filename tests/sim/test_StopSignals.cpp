#include "sim/StopSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>

namespace {

// A stop signal must wake the serving loop through the descriptor, not end the process.
TEST(StopSignals, TermBecomesAReadableDescriptor)
{
    const int fd = InstallStopSignals();
    ASSERT_GE(fd, 0);
    pollfd p{fd, POLLIN, 0};
    EXPECT_EQ(poll(&p, 1, 0), 0);
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_EQ(poll(&p, 1, 5000), 1);
}

} // namespace
