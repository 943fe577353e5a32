/*
 * Checks that closing the main window while its link is open sends a release command to the unit
 * and leaves the window with no link. PtyUnit opens a pseudo-terminal, keeps the master side for
 * reading and hands the slave's path to the window, which opens it through replaceLink(). After
 * close(), the test reads from the master until the encoded release command appears or five
 * seconds pass.
 */
#include "app/shell/Fmain.h"
#include "app/support/FakePrompts.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {

// The unit's end of a pseudo-terminal: the window's link opens the slave by path.
class PtyUnit
{
public:
    PtyUnit()
    {
        char name[256] = {};
        int slave = -1;
        // On failure m_path stays empty, which the test's first assertion catches before anything
        // is opened.
        if (openpty(&m_master, &slave, name, nullptr, nullptr) == 0) {
            m_path = name;
            // The link opens the slave itself; the test keeps only the master.
            ::close(slave);
        }
    }
    ~PtyUnit()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    const std::string& path() const { return m_path; }

    // Reads until bytes holds expected or the deadline passes.
    bool waitFor(const std::vector<uint8_t>& expected, int deadlineMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < deadlineMs) {
            // Everything read so far is searched before each read, so a command split across
            // several chunks is still found.
            if (std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end()) !=
                bytes.end())
                return true;
            pollfd fd{m_master, POLLIN, 0};
            // The 50 ms poll timeout keeps the loop checking the deadline and pumping Qt events
            // even when nothing arrives.
            if (::poll(&fd, 1, 50) > 0 && (fd.revents & POLLIN)) {
                uint8_t chunk[256];
                const ssize_t n = ::read(m_master, chunk, sizeof chunk);
                if (n > 0)
                    bytes.insert(bytes.end(), chunk, chunk + n);
            }
            QCoreApplication::processEvents();
        }
        return false;
    }

    std::vector<uint8_t> bytes;

private:
    int m_master = -1;
    std::string m_path;
};

TEST(MainClose, ClosingOnLineReleasesTheUnitThenDropsTheLink)
{
    PtyUnit unit;
    ASSERT_FALSE(unit.path().empty());
    FakePrompts prompts;
    TfmMain window(prompts);
    ASSERT_TRUE(window.replaceLink().Open(unit.path()));
    window.show();

    window.close();
    // The link is already gone when close() returns, so the release bytes found afterwards must
    // have been written before the link was dropped.
    EXPECT_EQ(window.link(), nullptr);
    EXPECT_TRUE(unit.waitFor(CM_MCS_CMD(255, RELEASE).Encode(), 5000));
}

} // namespace
