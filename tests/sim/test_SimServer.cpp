/*
 * Serves a simulated unit over a real pseudo-terminal on a background thread and drives it from
 * the test side the way the editor would. ServedUnit owns the terminal, the unit, a stop pipe and
 * the thread. The constructor opens everything and starts SimServer::Run on the master side. The
 * test then writes requests to the slave side and reads replies there, either by a byte count or
 * frame by frame through FrameAssembler. stop writes to the pipe and joins the thread. The tests
 * cover the start-up request chain, recovery from a false frame start, and corrupted replies with
 * logging.
 */
#include "SimTestSupport.h"

#include "sim/FactoryPresets.h"
#include "sim/SimPty.h"
#include "sim/SimServer.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A unit served on a real pseudo-terminal, with the test acting as the editor on the
// terminal's device path.
class ServedUnit
{
public:
    explicit ServedUnit(ServeSettings settings, UnitSettings unit = UnitSettings())
        : m_unit(unit), m_settings(settings)
    {
        std::string error;
        EXPECT_TRUE(m_pty.Open(&error)) << error;
        EXPECT_EQ(pipe(m_stop), 0);
        // The editor end is non-blocking so that a read never stalls past its deadline. Raw mode
        // keeps the terminal's line handling from altering or holding back the binary frames.
        m_editor = open(m_pty.slavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(m_editor, 0);
        termios tio{};
        tcgetattr(m_editor, &tio);
        cfmakeraw(&tio);
        tcsetattr(m_editor, TCSANOW, &tio);
        // The thread is started last, once every member exists. m_stoppedCleanly is written on the
        // thread and read only after join.
        m_thread = std::thread([this] {
            SimServer server(m_pty.masterFd(), m_unit, m_settings);
            m_stoppedCleanly = server.Run(m_stop[0]);
        });
    }

    // Stopping in the destructor body joins the thread before m_pty and m_unit, which the thread
    // uses, are destroyed.
    ~ServedUnit() { stop(); }

    void stop()
    {
        // After a join the thread is no longer joinable, so a second call, such as the
        // destructor's after an explicit stop, does nothing.
        if (!m_thread.joinable())
            return;
        // One byte on the pipe is what ends Run, which was given m_stop[0] to watch.
        const char byte = 1;
        EXPECT_EQ(write(m_stop[1], &byte, 1), 1);
        m_thread.join();
        EXPECT_TRUE(m_stoppedCleanly);
        close(m_editor);
        close(m_stop[0]);
        close(m_stop[1]);
    }

    void send(const Bytes& bytes)
    {
        ASSERT_EQ(write(m_editor, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    /// Reads exactly count bytes, or what arrived before the deadline.
    Bytes read(std::size_t count, std::chrono::milliseconds within = 3000ms)
    {
        Bytes got;
        const auto deadline = Clock::now() + within;
        while (got.size() < count && Clock::now() < deadline) {
            pollfd p{m_editor, POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The timeout is clamped to at least 1 ms, because a deadline that has just passed
            // gives 0 or a negative count, and a negative poll timeout waits forever. On a timeout
            // or an error the loop checks the deadline again.
            if (poll(&p, 1, int(std::max<long long>(left.count(), 1))) <= 0)
                continue;
            uint8_t buf[256];
            // It never asks for more than is still missing, so bytes of a later frame stay in the
            // terminal for the next call.
            const ssize_t n = ::read(m_editor, buf, std::min(sizeof buf, count - got.size()));
            if (n > 0)
                got.insert(got.end(), buf, buf + n);
        }
        return got;
    }

    /// Reads one frame by its length byte, as the editor does.
    std::optional<SimReply> readReply(std::chrono::milliseconds within = 3000ms)
    {
        FrameAssembler assembler;
        const auto deadline = Clock::now() + within;
        while (Clock::now() < deadline) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            std::vector<uint8_t> frame;
            // Bytes go to the assembler one at a time, each read within what is left of the
            // deadline, so nothing after the frame's last byte is consumed. A frame that
            // ParseReply rejects comes back as nullopt.
            for (uint8_t b : read(1, left))
                if (assembler.Feed(b) && assembler.Take(frame))
                    return ParseReply(frame);
        }
        return std::nullopt;
    }

    std::optional<SimReply> ask(const LCmd& cmd, std::chrono::milliseconds within = 3000ms)
    {
        send(cmd.Encode());
        return readReply(within);
    }

private:
    SimPty m_pty;
    UnitSimulator m_unit;
    ServeSettings m_settings;
    int m_stop[2] = {-1, -1};
    int m_editor = -1;
    std::thread m_thread;
    bool m_stoppedCleanly = false;
};

// The editor's start-up chain after connecting, each request sent once the previous reply
// is in, answered in order at line speed.
TEST(SimServer, AnswersTheStartUpChainInOrderOverAPty)
{
    ServedUnit served{ServeSettings()};

    std::optional<SimReply> r = served.ask(CM_MCS_CMD(1, ID_TYPE));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, REPLY_ID_TYPE);
    EXPECT_EQ(r->source, 1);

    r = served.ask(CM_MCS_CMD(1, VERSION));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->code, REPLY_VERSION);
    EXPECT_EQ(std::string(r->data.begin(), r->data.end()).substr(0, 17), "4RE VARIZIRO K470");

    r = served.ask(CM_MCS_CMD(1, LOCK_PARAM));
    ASSERT_TRUE(r && r->code == REPLY_LOCK_PARAM && r->data.size() == 6);
    EXPECT_EQ(r->data[5], 0);

    r = served.ask(CM_MCS_CMD(1, SAVE_FLAG));
    ASSERT_TRUE(r && r->code == REPLY_SAVE_FLAG);
    EXPECT_EQ(r->data.size(), 16u);

    r = served.ask(CM_MCS_CMD(1, PRESET_NUMBER));
    ASSERT_TRUE(r && r->code == REPLY_PRESET_NUMBER);
    EXPECT_EQ(r->data, Bytes{0});

    // Each name reply holds the index in its first byte, followed by seven name characters.
    for (int i = 0; i < 16; ++i) {
        r = served.ask(CM_MCS_CMD(1, PRESET_NAME, i));
        ASSERT_TRUE(r && r->code == REPLY_PRESET_NAME && r->data.size() == 8) << "name " << i;
        EXPECT_EQ(r->data[0], i);
    }

    Bytes image;
    // The five chunks give 200 image bytes after their indices, which resize cuts to
    // UnitStore::kImageSize before the comparison.
    for (int k = 0; k < 5; ++k) {
        r = served.ask(CM_MCS_CMD(1, PRESET_DATA, k));
        ASSERT_TRUE(r && r->code == REPLY_PRESET_DATA && r->data.size() == 41) << "chunk " << k;
        EXPECT_EQ(r->data[0], k);
        image.insert(image.end(), r->data.begin() + 1, r->data.end());
    }
    image.resize(UnitStore::kImageSize);
    const UnitImage expected = PowerOnPreset();
    EXPECT_EQ(image, Bytes(expected.begin(), expected.end()));
}

// A false frame start with a large length byte swallows what follows until the line has
// been quiet for a moment; the editor's rewrite after its reply time is then answered.
TEST(SimServer, RecoversFromAFalseFrameStartAfterAPause)
{
    ServedUnit served{ServeSettings()};
    // A stray byte, then a frame start whose length byte 0xFF claims a long payload, so the
    // requests that follow are collected into this false frame.
    served.send({0x00, 0x10, 0x02, 0x00, 0x01, 0xFF, 0x13});
    std::optional<SimReply> r;
    const auto deadline = Clock::now() + 5s;
    // Each try waits 300 ms, and unanswered tries leave the line quiet long enough for the partial
    // frame to be dropped. Recovery has 5 s in all.
    while (!r && Clock::now() < deadline)
        r = served.ask(CM_MCS_CMD(1, VERSION), 300ms); // rewritten like the editor does
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, REPLY_VERSION);
}

// With every reply corrupted, each one still arrives whole but with one bit flipped, and
// the log shows both directions.
TEST(SimServer, CorruptsRepliesAndLogsBothDirections)
{
    std::ostringstream logText;
    FrameLog log(logText);
    ServeSettings settings;
    settings.paced = false;
    // With probability 1 every reply is corrupted, and the fixed seed makes the flipped bits
    // repeatable.
    settings.faults.corruptProbability = 1.0;
    settings.faults.seed = 3;
    settings.log = &log;
    {
        ServedUnit served(settings);
        // A second, unserved unit supplies each clean reply for comparison.
        UnitSimulator reference;
        for (const LCmd& cmd : {LCmd(CM_MCS_CMD(1, VERSION)), LCmd(CM_MCS_CMD(1, PRESET_DATA, 2)),
                                LCmd(CM_MCS_CMD(1, LOCK_PARAM))}) {
            const Bytes clean = reference.Feed(cmd.Encode()).at(0).reply;
            served.send(cmd.Encode());
            // Replies are read by the clean reply's length rather than by frame, because the
            // flipped bit may land in the length byte or a marker, which would mislead a frame
            // reader.
            const Bytes got = served.read(clean.size());
            ASSERT_EQ(got.size(), clean.size());
            int flipped = 0;
            for (std::size_t i = 0; i < got.size(); ++i)
                flipped += __builtin_popcount(got[i] ^ clean[i]);
            EXPECT_EQ(flipped, 1);
        }
        // Joining the server thread here ensures every log line is written before the text is
        // read.
        served.stop();
    }
    const std::string text = logText.str();
    // The VERSION request as written, where the checksum 12 is the XOR of the eight bytes before
    // it.
    EXPECT_NE(text.find("in: 10 02 00 01 01 13 10 03 12"), std::string::npos) << text;
    EXPECT_NE(text.find("out corrupted: "), std::string::npos) << text;
}

} // namespace
