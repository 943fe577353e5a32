// The serial transport over real pseudo-terminals: opening, line settings, raw bytes in
// both directions, exclusive use, hang-ups and descriptor hygiene.
#include "test_LcommPeer.h"

#include "link/Lcomm.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <numeric>
#include <termios.h>
#include <unistd.h>

namespace {

// Each test gets a fresh pty pair and a fresh owner.
class LcommPort : public ::testing::Test
{
protected:
    PtyPeer peer;
    RecordingOwner owner;
};

// Counts the entries of /proc/self/task, dots included, so the value is only compared with another
// count.
int ThreadCount()
{
    int count = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (readdir(d))
            ++count;
        closedir(d);
    }
    return count;
}

// A path of "-" stands for an empty path, as the mapping in the loop below shows.
struct BadOpen
{
    const char* what;
    std::string path; // empty: the peer's port
    int baud, bits, parity, stop;
};

TEST_F(LcommPort, RefusesUnsupportedSettingsAndMissingDevicesHoldingNothing)
{
    char regular[] = "/tmp/lcomm-not-a-tty-XXXXXX";
    const int regularFd = mkstemp(regular);
    ASSERT_GE(regularFd, 0);
    // Each case gets exactly one thing wrong and keeps every other setting valid, so a refusal can
    // only come from that one setting.
    const BadOpen cases[] = {
        {"rate below range", "", 600, 8, 0, 0},
        {"rate above range", "", 230400, 8, 0, 0},
        {"rate not standard", "", 14400, 8, 0, 0},
        {"byte size", "", 9600, 9, 0, 0},
        {"parity code", "", 9600, 8, 5, 0},
        {"one and a half stop bits", "", 9600, 8, 0, 1},
        {"missing device", "/dev/does-not-exist-lcomm", 9600, 8, 0, 0},
        {"empty path", "-", 9600, 8, 0, 0},
        {"not a terminal", regular, 9600, 8, 0, 0},
    };
    // Counted after mkstemp, so the temporary file's descriptor is in both counts and only the
    // failed opens are measured.
    const int fdsBefore = OpenFdCount();
    for (const BadOpen& c : cases) {
        SCOPED_TRACE(c.what);
        LComm link(&owner);
        const std::string path = c.path.empty() ? peer.path() : c.path == "-" ? "" : c.path;
        EXPECT_FALSE(link.Open(path, c.baud, c.bits, c.parity, c.stop));
        EXPECT_FALSE(link.IsOpen());
        // Close on a link that never opened must not fail or release anything.
        link.Close();
    }
    EXPECT_EQ(OpenFdCount(), fdsBefore);
    ::close(regularFd);
    unlink(regular);

    LComm link(&owner);
    // 600 is refused above while 1200 opens, which fixes the lower edge of the accepted range.
    EXPECT_TRUE(link.Open(peer.path(), 1200)) << "the lowest rate in range is accepted";
}

TEST_F(LcommPort, OddSettingsLeftByAnotherProgramAreReplacedByARawLine)
{
    // The slave gets cooked, 7-bit, parity, flow-controlled settings at 300 baud, so Open has to
    // replace every one of them.
    termios odd{};
    ASSERT_EQ(tcgetattr(peer.slaveFd(), &odd), 0);
    odd.c_iflag |= ICRNL | IXON | ISTRIP | INLCR;
    odd.c_oflag |= OPOST | ONLCR;
    odd.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    odd.c_cflag = (odd.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB | CRTSCTS | HUPCL;
    cfsetspeed(&odd, B300);
    ASSERT_EQ(tcsetattr(peer.slaveFd(), TCSANOW, &odd), 0);

    LComm link(&owner);
    ASSERT_TRUE(link.Open(peer.path(), 9600, 8, 0, 0));
    termios now{};
    ASSERT_EQ(tcgetattr(peer.slaveFd(), &now), 0);
    EXPECT_EQ(cfgetospeed(&now), speed_t(B9600));
    EXPECT_EQ(now.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(now.c_cflag & (PARENB | CSTOPB | CRTSCTS | HUPCL), 0u);
    EXPECT_EQ(now.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    EXPECT_EQ(now.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(now.c_iflag & (ICRNL | IXON | ISTRIP | INLCR), 0u);
    EXPECT_EQ(now.c_oflag & OPOST, 0u);

    // Every byte value passes unchanged both ways: no CR/LF mapping, no XON/XOFF, no echo.
    Bytes all(256);
    // All 256 byte values, in order, so any mapping, stripping or dropping shows as a mismatch.
    std::iota(all.begin(), all.end(), 0);
    link.Send(all);
    ASSERT_TRUE(WaitUntil([&] { return peer.received().size() >= all.size(); }));
    EXPECT_EQ(peer.received(), all);

    // 768 bytes at once, which checks that a burst arrives complete and in order.
    Bytes burst;
    for (int i = 0; i < 3; ++i)
        burst.insert(burst.end(), all.begin(), all.end());
    peer.write(burst);
    ASSERT_TRUE(WaitUntil([&] { return owner.bytes.size() >= burst.size(); }));
    EXPECT_EQ(owner.bytes, burst) << "a burst reaches OnByte one byte at a time, in order";
    // Handles any notifier event still queued, so an echo written by the line would now show in
    // received.
    DrainEvents();
    EXPECT_EQ(peer.received(), all) << "nothing was echoed back";
    // Every byte callback came on the application's thread.
    EXPECT_FALSE(owner.offMainThread);
}

TEST_F(LcommPort, OutputHeldUpByTheLineIsWrittenWholeOnceItMovesAgain)
{
    LComm link(&owner);
    ASSERT_TRUE(link.Open(peer.path()));
    // No retries and a short timeout make the report come soon after the write is held up.
    link.SetRetryLimit(0);
    link.SetTimeout(5);
    // Stopped output makes every write of the reader thread meet EAGAIN.
    ASSERT_EQ(tcflow(peer.slaveFd(), TCOOFF), 0);
    Bytes block(1000);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = uint8_t(i % 250 + 1);
    link.Send(block);
    // The report comes five silent periods after the write was tried.
    ASSERT_TRUE(WaitUntil([&] { return !owner.errors.empty(); }));
    // While output is stopped, no byte reached the master.
    EXPECT_TRUE(peer.received().empty());

    ASSERT_EQ(tcflow(peer.slaveFd(), TCOON), 0);
    ASSERT_TRUE(WaitUntil([&] { return peer.received().size() >= block.size(); }));
    link.Close();
    // Called directly to collect bytes the notifier has not yet handled.
    peer.drain();
    EXPECT_EQ(peer.received(), block);
}

TEST_F(LcommPort, PortIsExclusiveUntilClosedAndASecondOpenChangesNothing)
{
    LComm first(&owner);
    LComm second(&owner);
    ASSERT_TRUE(first.Open(peer.path()));
    EXPECT_FALSE(first.Open(peer.path())) << "opening an open link";
    // Both refusals must leave the first link working, which the send below checks.
    EXPECT_FALSE(second.Open(peer.path())) << "a second link on the same port";

    first.Send(Bytes{1, 2, 3});
    ASSERT_TRUE(WaitUntil([&] { return peer.received().size() == 3; }))
        << "the refused opens left the first link working";

    first.Close();
    EXPECT_TRUE(second.Open(peer.path()));
}

TEST_F(LcommPort, RepeatedOpenAndCloseLeaksNoDescriptorOrThread)
{
    const int fdsBefore = OpenFdCount();
    const int threadsBefore = ThreadCount();
    for (int i = 0; i < 20; ++i) {
        LCommProc link(&owner);
        ASSERT_TRUE(link.Open(peer.path())) << "cycle " << i;
        link.Enqueue(FrameTo(1, 18), false);
        // Waiting for the peer to see the frame of each cycle shows that each reader thread really
        // ran before Close.
        ASSERT_TRUE(WaitUntil([&] { return peer.frames().size() == std::size_t(i + 1); }));
        link.Close();
    }
    EXPECT_EQ(OpenFdCount(), fdsBefore);
    EXPECT_EQ(ThreadCount(), threadsBefore);
}

TEST_F(LcommPort, HangUpMidFrameIsReportedOnceAndEndsTheReaderThread)
{
    LCommProc link(&owner);
    ASSERT_TRUE(link.Open(peer.path()));
    const Bytes reply = FrameTo(1, 1);
    // Four bytes of a frame, then a hang-up, so the line fails while a frame is half gathered.
    peer.write(Bytes(reply.begin(), reply.begin() + 4));
    peer.closeMaster();

    ASSERT_TRUE(WaitUntil([&] { return !link.IsOpen(); }));
    DrainEvents(); // the thread has ended: whatever it reported is queued by now
    ASSERT_EQ(owner.errors.size(), 1u);
    // The hang-up is reported as a failed wait with detail 0, and the partial frame is never
    // delivered.
    EXPECT_EQ(owner.errors[0], std::make_pair(LinkError::LINK_WAIT_FAILED, uint8_t(0)));
    EXPECT_TRUE(owner.frames.empty());

    link.Enqueue(reply, true); // dropped: the link is no longer open
    EXPECT_FALSE(link.IsBusy());
    link.Close(); // the thread already ended: returns at once and releases the port
    DrainEvents();
    // Neither the dropped Enqueue nor the second Close added an error.
    EXPECT_EQ(owner.errors.size(), 1u);
}

} // namespace
