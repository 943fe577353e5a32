// The Level Meter window: readings to meter positions, polling only while open and only
// with a unit address, and meters cleared on every opening and closing.

#include "LitSegments.h"
#include "controls/Flevel.h"
#include "controls/LevelReadings.h"
#include "controls/Lprogressbar.h"
#include "link/Commands.h"
#include "model/test_LunitcontrolOwner.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Packs each reading as four bytes, least significant first, so nine readings make a 36-byte
// payload.
std::vector<uint8_t> payloadOf(const std::array<uint32_t, kLevelPoints>& readings)
{
    std::vector<uint8_t> payload;
    for (uint32_t v : readings) {
        for (int shift = 0; shift < 32; shift += 8)
            payload.push_back(uint8_t(v >> shift));
    }
    return payload;
}

struct LevelCase
{
    uint32_t reading;
    int position;
};

TEST(LevelReadings, PositionIsTheCountOfThresholdsStrictlyBelow)
{
    // Boundaries traced from the rows: 333165 is the first threshold, 1873526 the fourth and
    // 14881952 the eighth. A reading equal to a threshold does not pass it. Anything above the
    // eighth, up to the largest 32-bit value, stays at 8.
    const LevelCase cases[] = {
        {0, 0},        {333165, 0},      {333166, 1},      {592461, 1},  {592462, 2},
        {1873525, 3},  {1873526, 3},     {1873527, 4},     {9389878, 7}, {14881952, 7},
        {14881953, 8}, {4000000000u, 8}, {0xFFFFFFFFu, 8},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(LevelPosition(c.reading), c.position) << c.reading;
}

TEST(LevelReadings, ReadsNineLittleEndianReadingsAndRejectsShortPayloads)
{
    std::vector<uint8_t> payload =
        payloadOf({0, 4000000000u, 1873526, 1873527, 333166, 592462, 1053562, 3331653, 5924612});
    auto positions = LevelPositions(payload);
    ASSERT_TRUE(positions);
    EXPECT_EQ(*positions, (std::array<int, 9>{0, 8, 3, 4, 1, 2, 3, 5, 6}));

    payload.push_back(0xFF); // trailing bytes are not readings
    EXPECT_EQ(LevelPositions(payload), positions);

    // A payload one byte short of kLevelReplyBytes, and an empty one, give no positions at all.
    payload.resize(kLevelReplyBytes - 1);
    EXPECT_FALSE(LevelPositions(payload));
    EXPECT_FALSE(LevelPositions({}));
}

class LevelWindow : public ::testing::Test
{
protected:
    RecordingOwner owner;
    TfmLevel window{owner};

    // Current position of each meter, so whole windows of readings can be compared at once.
    std::array<int, TfmLevel::kMeters> positions() const
    {
        std::array<int, TfmLevel::kMeters> p{};
        for (int i = 0; i < TfmLevel::kMeters; ++i)
            p[i] = window.meter(i)->position();
        return p;
    }
    int litTotal() const
    {
        int lit = 0;
        for (int i = 0; i < TfmLevel::kMeters; ++i)
            lit += litSegments(*window.meter(i));
        return lit;
    }
};

TEST_F(LevelWindow, HasNineEightSegmentMetersAndAnIdleTimer)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Level Meter"));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.minimumSize(), QSize(654, 194));
    EXPECT_EQ(window.maximumSize(), QSize(654, 194));
    for (int i = 0; i < TfmLevel::kMeters; ++i) {
        LProgressBar* meter = window.findChild<LProgressBar*>(QStringLiteral("pbLevel%1").arg(i));
        ASSERT_EQ(meter, window.meter(i));
        EXPECT_EQ(meter->segmentCount(), 8);
        EXPECT_EQ(meter->maximum(), 9);
        EXPECT_EQ(meter->size(), QSize(14, 153));
    }
    // An index past the last meter gives null rather than a meter.
    EXPECT_EQ(window.meter(TfmLevel::kMeters), nullptr);
    // The 300 ms poll timer exists from construction but runs only once the window is shown.
    EXPECT_EQ(window.levelTimer()->interval(), 300);
    EXPECT_FALSE(window.levelTimer()->isActive());
}

TEST_F(LevelWindow, ReplyLightsTheMetersAndAShortReplyChangesNothing)
{
    window.ShowLevels(payloadOf({0, 4000000000u, 1873526, 0, 0, 0, 0, 0, 14881953}));
    EXPECT_EQ(positions(), (std::array<int, 9>{0, 8, 3, 0, 0, 0, 0, 0, 8}));
    // Lit counts from the traced positions: position 0 lights none, 3 lights two, and 8 lights
    // seven of the eight segments.
    EXPECT_EQ(litSegments(*window.meter(0)), 0);
    EXPECT_EQ(litSegments(*window.meter(1)), 7);
    EXPECT_EQ(litSegments(*window.meter(2)), 2);

    std::vector<uint8_t> shortReply = payloadOf({0, 0, 0, 0, 0, 0, 0, 0, 0});
    shortReply.pop_back();
    // A reply one byte short and an empty reply are both dropped, leaving the earlier positions.
    window.ShowLevels(shortReply);
    window.ShowLevels({});
    EXPECT_EQ(positions(), (std::array<int, 9>{0, 8, 3, 0, 0, 0, 0, 0, 8}));
}

TEST_F(LevelWindow, OpeningAndClosingClearTheMetersAndSwitchPolling)
{
    const auto loud = payloadOf({4000000000u, 4000000000u, 4000000000u, 4000000000u, 4000000000u,
                                 4000000000u, 4000000000u, 4000000000u, 4000000000u});
    window.ShowLevels(loud); // a reply before the window was ever opened
    window.show();
    EXPECT_TRUE(window.levelTimer()->isActive());
    // Showing clears the meters even though a loud reply arrived while the window was hidden.
    EXPECT_EQ(litTotal(), 0);

    window.ShowLevels(loud);
    window.close();
    EXPECT_FALSE(window.levelTimer()->isActive());
    EXPECT_EQ(litTotal(), 0);

    window.ShowLevels(loud); // a late reply still moves the hidden meters
    // Nine meters at position 8, with seven lit segments each.
    EXPECT_EQ(litTotal(), 9 * 7);
    window.show();
    EXPECT_EQ(litTotal(), 0);
    window.close();
}

TEST_F(LevelWindow, PollsTheUnitOnlyWhileItHasAnAddress)
{
    owner.address = 0;
    window.show();
    QSignalSpy ticks(window.levelTimer(), &QTimer::timeout);
    // Each wait returns at the next timer tick. The address is read at every tick, so changing it
    // between waits decides whether that tick sends.
    ASSERT_TRUE(ticks.wait(5000));
    EXPECT_TRUE(owner.sent.empty());

    owner.address = 3;
    ASSERT_TRUE(ticks.wait(5000));
    ASSERT_FALSE(owner.sent.empty());
    const RecordingOwner::Sent& request = owner.sent.front();
    EXPECT_EQ(request.cmd.address, 3);
    EXPECT_EQ(request.cmd.code, LEVEL_SHOW);
    EXPECT_TRUE(request.cmd.data.empty());
    // The level request carries no payload, goes to the current unit and is queued as an append.
    EXPECT_TRUE(request.append);
    window.close();
}

} // namespace
