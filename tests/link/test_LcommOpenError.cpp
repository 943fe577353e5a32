// Why an open failed: the session turns the reason into a hint for the user, so each kind
// of failure must come back as its own step and errno value, and a later success must clear it.
#include "test_LcommPeer.h"

#include "link/Lcomm.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(LcommOpenError, EachFailureKeepsItsOwnReasonAndSuccessClearsIt)
{
    PtyPeer peer;
    RecordingOwner owner;
    char regular[] = "/tmp/lcomm-open-error-XXXXXX";
    const int regularFd = mkstemp(regular);
    ASSERT_GE(regularFd, 0);

    LCommProc holder(&owner);
    ASSERT_TRUE(holder.Open(peer.path()));
    EXPECT_FALSE(holder.LastOpenError().failed());
    EXPECT_FALSE(holder.Open(peer.path()));
    EXPECT_EQ(holder.LastOpenError().step, PortOpenError::Step::AlreadyOpen);
    EXPECT_EQ(holder.LastOpenError().error, EBUSY) << "opening an open link";

    struct Case
    {
        const char* what;
        std::string path;
        int error;
    };
    const Case cases[] = {
        {"missing device", "/dev/does-not-exist-lcomm", ENOENT},
        {"not a terminal", regular, ENOTTY},
        {"held by another link", peer.path(), EWOULDBLOCK},
        {"no path at all", "", EINVAL},
    };
    LCommProc link(&owner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(link.Open(c.path));
        EXPECT_EQ(link.LastOpenError().step, PortOpenError::Step::Device);
        EXPECT_EQ(link.LastOpenError().error, c.error);
    }
    ::close(regularFd);
    unlink(regular);

    holder.Close();
    ASSERT_TRUE(link.Open(peer.path()));
    EXPECT_FALSE(link.LastOpenError().failed());
    EXPECT_EQ(link.LastOpenError().error, 0);
}

} // namespace
