/*
 * Drives a UnitSimulator through the test helpers to check its lock and its level readings. The
 * lock tests read the lock flag from the LOCK_PARAM reply and the verdict of a password
 * submission. They check that a short, mistyped or wrong command leaves the unit locked with its
 * password unchanged. The level test hands the unit a clock that reads a local variable, so a
 * minute of polls at exact 100 ms steps runs without waiting.
 */
#include "SimTestSupport.h"

#include "sim/LevelReadings.h"

#include <chrono>
#include <set>

namespace {

using Bytes = std::vector<uint8_t>;
using std::chrono::milliseconds;

// Returns the sixth data byte of the LOCK_PARAM reply, 1 while locked and 0 when open in these
// tests. A missing or wrongly sized reply fails the expectation and yields 0xEE, which matches
// neither value.
uint8_t lockFlag(UnitSimulator& unit)
{
    std::optional<SimReply> r = Ask(unit, CM_MCS_CMD(1, LOCK_PARAM));
    EXPECT_TRUE(r && r->data.size() == 6);
    return r && r->data.size() == 6 ? r->data[5] : 0xEE;
}

// The reply data is the verdict: in these tests {0, 1} accepts the password and {0, 0} refuses it.
// Without a reply an empty vector comes back, so the caller's comparison fails as well.
Bytes verdict(UnitSimulator& unit, const char* password)
{
    std::optional<SimReply> r = Ask(unit, CM_MCS_PASS_SUBMIT(1, password));
    EXPECT_TRUE(r && r->code == REPLY_PASSWORD);
    return r ? r->data : Bytes();
}

TEST(UnitSimulatorLock, LockedUnitOpensOnlyForItsPassword)
{
    UnitSettings s;
    s.password = "1234";
    UnitSimulator unit(s);
    EXPECT_EQ(lockFlag(unit), 1);
    EXPECT_EQ(verdict(unit, "1243"), (Bytes{0, 0}));
    EXPECT_EQ(lockFlag(unit), 1);
    EXPECT_EQ(verdict(unit, "1234"), (Bytes{0, 1}));
    EXPECT_EQ(lockFlag(unit), 0);
}

TEST(UnitSimulatorLock, SetLockStoresThePasswordAndLocks)
{
    UnitSimulator unit;
    EXPECT_EQ(lockFlag(unit), 0);
    // A three-character password goes out with a zero fourth byte; only that matches.
    ASSERT_EQ(ReplyCode(unit, CM_MCS_SET_LOCK(1, "AB7")), ACK);
    EXPECT_EQ(lockFlag(unit), 1);
    EXPECT_EQ(verdict(unit, "AB77"), (Bytes{0, 0}));
    EXPECT_EQ(verdict(unit, "AB7"), (Bytes{0, 1}));
    EXPECT_FALSE(unit.isLocked());
}

TEST(UnitSimulatorLock, MalformedLockCommandsAreRefused)
{
    UnitSettings s;
    s.password = "8359";
    UnitSimulator unit(s);
    LCmd shortSubmit = CM_MCS_PASS_SUBMIT(1, "8359");
    shortSubmit.data.pop_back();
    LCmd otherType = CM_MCS_PASS_SUBMIT(1, "8359");
    otherType.data[0] = 1;
    LCmd shortLock = CM_MCS_SET_LOCK(1, "0000");
    shortLock.data.pop_back();
    EXPECT_EQ(ReplyCode(unit, shortSubmit), NAK);
    EXPECT_EQ(ReplyCode(unit, otherType), NAK);
    EXPECT_EQ(ReplyCode(unit, shortLock), NAK);
    EXPECT_TRUE(unit.isLocked());
    EXPECT_EQ(verdict(unit, "8359"), (Bytes{0, 1})) << "a refused command changed the password";
}

// Meter position of a reading, counted against the meters' thresholds.
int meterPosition(uint32_t v)
{
    static const uint32_t thresholds[] = {333165,  592461,  1053561, 1873526,
                                          3331652, 5924611, 9389877, 14881952};
    int position = 0;
    // Counts the thresholds lying below v, so the position runs from 0 to 8. A reading at or below
    // the first threshold gives 0; one above the last gives 8.
    while (position < 8 && thresholds[position] < v)
        ++position;
    return position;
}

TEST(UnitSimulatorLevels, ReadingsMoveThroughTheWholeMeterRange)
{
    UnitSimulator unit;
    milliseconds now{0};
    unit.SetClock([&now] { return now; });

    std::array<std::set<int>, kLevelPoints> seen;
    Bytes previous;
    int changes = 0;
    // This makes 600 polls, 100 ms apart on the simulated clock, spanning one minute.
    for (now = milliseconds(0); now < milliseconds(60000); now += milliseconds(100)) {
        std::optional<SimReply> r = Ask(unit, CM_MCS_CMD(1, LEVEL_SHOW));
        ASSERT_TRUE(r && r->code == REPLY_LEVEL_SHOW && r->data.size() == 36);
        // The first poll always counts as a change because previous starts empty. A total of 600
        // therefore means every poll differed from the one before it.
        changes += r->data != previous;
        previous = r->data;
        for (std::size_t i = 0; i < kLevelPoints; ++i) {
            const Bytes& d = r->data;
            // Each point's reading is four bytes at offset 4·i, least significant byte first.
            const uint32_t v = uint32_t(d[4 * i]) | uint32_t(d[4 * i + 1]) << 8 |
                               uint32_t(d[4 * i + 2]) << 16 | uint32_t(d[4 * i + 3]) << 24;
            seen[i].insert(meterPosition(v));
        }
    }
    EXPECT_EQ(changes, 600) << "readings must change between polls";
    // All nine positions, 0 to 8, must turn up at least once for every point.
    for (std::size_t i = 0; i < kLevelPoints; ++i)
        EXPECT_EQ(seen[i].size(), 9u) << "meter " << i << " misses positions";
}

} // namespace
