#include "SimTestSupport.h"

#include "sim/PacedInput.h"
#include "sim/SimLine.h"

#include <sstream>

namespace {

using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;
using TimePoint = PacedInput::TimePoint;

constexpr auto kByte = PacedOutput::kByteTime9600;
const TimePoint t0 = TimePoint{} + 1h;

Bytes counting(std::size_t n)
{
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(i);
    return b;
}

// Bursts written while the line is still busy queue up behind it; one written to an idle
// line starts when it arrives. The times come from the line alone, however late and
// unevenly they are collected, so 1000 bytes end exactly 1000 byte times after the start.
TEST(PacedInput, EachByteIsSeenOneWireTimeAfterTheOneBefore)
{
    PacedInput in(kByte);
    const Bytes data = counting(1000);
    ASSERT_TRUE(in.Push(data.data(), 400, t0));
    ASSERT_TRUE(in.Push(data.data() + 400, 600, t0 + 10ms)); // the line is still busy
    const TimePoint later = t0 + 5s;
    ASSERT_TRUE(in.Push(data.data(), 2, later)); // after an idle line

    std::vector<PacedInput::Byte> seen;
    auto collect = [&](TimePoint now) {
        while (std::optional<PacedInput::Byte> b = in.TakeSeen(now)) {
            ASSERT_LE(b->seen, now);
            seen.push_back(*b);
        }
    };
    int step = 0;
    for (TimePoint now = t0; now < t0 + 2s; ++step) // late and uneven
        collect(now += std::chrono::microseconds(700 + 900 * (step % 5)));
    EXPECT_EQ(seen.size(), 1000u);
    collect(later + 2 * kByte);
    ASSERT_EQ(seen.size(), 1002u);
    for (std::size_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(seen[i].value, data[i]) << i;
        ASSERT_EQ(seen[i].seen, t0 + kByte * static_cast<long long>(i + 1)) << i;
    }
    EXPECT_EQ(seen[1000].seen, later + kByte);
    EXPECT_EQ(seen[1001].seen, later + 2 * kByte);
}

TEST(PacedInput, ZeroByteTimeHandsBytesOverAtOnceAndAFullLineRefuses)
{
    PacedInput in(0ns, 4);
    const Bytes data = counting(5);
    ASSERT_TRUE(in.Push(data.data(), 3, t0));
    EXPECT_FALSE(in.Push(data.data(), 2, t0));
    for (uint8_t expected : {0, 1, 2}) {
        std::optional<PacedInput::Byte> b = in.TakeSeen(t0);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->value, expected);
        EXPECT_EQ(b->seen, t0);
    }
    EXPECT_TRUE(in.Empty());
}

struct LineFixture
{
    explicit LineFixture(bool paced = true)
    {
        settings.paced = paced;
        settings.log = &log;
    }
    std::ostringstream text;
    FrameLog log{text};
    ServeSettings settings;
    UnitSimulator unit;
};

// A frame written at once is not answered before its last byte has crossed the line; the
// answer is then timed from that moment.
TEST(SimLine, AFrameIsAnsweredOnlyOnceItsLastByteIsSeen)
{
    LineFixture f;
    SimLine line(f.unit, f.settings);
    const Bytes frame = CM_MCS_CMD(1, ID_TYPE).Encode();
    const auto wire = kByte * static_cast<long long>(frame.size());
    line.Receive(frame.data(), frame.size(), t0);
    ASSERT_EQ(line.NextWake(), t0 + kByte);

    line.Advance(t0 + wire - 1ns);
    EXPECT_EQ(f.unit.PartialFrameBytes(), frame.size() - 1);
    EXPECT_TRUE(line.output().Empty()) << "answered before the last byte was seen";

    line.Advance(t0 + wire);
    EXPECT_EQ(f.unit.PartialFrameBytes(), 0u);
    ASSERT_FALSE(line.output().Empty());
    EXPECT_EQ(line.output().NextDue(), t0 + wire + SimLine::kAnswerDelay);
    EXPECT_EQ(line.NextWake(), std::nullopt);
}

TEST(SimLine, InstantLineAnswersAsTheBytesArrive)
{
    LineFixture f(false);
    SimLine line(f.unit, f.settings);
    const Bytes frame = CM_MCS_CMD(1, ID_TYPE).Encode();
    line.Receive(frame.data(), frame.size(), t0);
    line.Advance(t0);
    ASSERT_FALSE(line.output().Empty());
    EXPECT_EQ(line.output().NextDue(), t0);
}

// The longest frame takes longer to cross the line than the pause that gives a frame up;
// it is still taken whole, because the pause is measured between bytes seen.
TEST(SimLine, ALongFrameStillCrossingTheLineIsNotGivenUp)
{
    LineFixture f;
    SimLine line(f.unit, f.settings);
    LCmd longest(1, 0x55);
    longest.data.assign(254, 0x20);
    const Bytes frame = longest.Encode();
    ASSERT_GT(kByte * static_cast<long long>(frame.size()), 2 * SimLine::kIdleReset);
    line.Receive(frame.data(), frame.size(), t0);
    for (TimePoint now = t0; line.output().Empty() && now < t0 + 1s; now += 50ms)
        line.Advance(now);
    EXPECT_FALSE(line.output().Empty()) << f.text.str();
    EXPECT_EQ(f.text.str().find("dropped"), std::string::npos) << f.text.str();
}

// A pause on the line gives an unfinished frame up, also when the server only gets round
// to it after the rest of the bytes have arrived.
TEST(SimLine, APauseOnTheLineGivesAnUnfinishedFrameUp)
{
    const Bytes frame = CM_MCS_CMD(1, VERSION).Encode();
    const std::size_t half = 4;
    const TimePoint firstSeen = t0 + kByte * static_cast<long long>(half);

    LineFixture watched;
    SimLine line(watched.unit, watched.settings);
    line.Receive(frame.data(), half, t0);
    line.Advance(firstSeen);
    EXPECT_EQ(line.NextWake(), firstSeen + SimLine::kIdleReset);
    line.Advance(firstSeen + SimLine::kIdleReset - 1ns);
    EXPECT_EQ(watched.unit.PartialFrameBytes(), half);
    line.Advance(firstSeen + SimLine::kIdleReset);
    EXPECT_EQ(watched.unit.PartialFrameBytes(), 0u);

    LineFixture late;
    SimLine lateLine(late.unit, late.settings);
    lateLine.Receive(frame.data(), half, t0);
    lateLine.Receive(frame.data() + half, frame.size() - half, firstSeen + SimLine::kIdleReset);
    lateLine.Advance(t0 + 1s);
    EXPECT_TRUE(lateLine.output().Empty()) << "the two halves were taken as one frame";
    EXPECT_NE(late.text.str().find("dropped 4 bytes of an unfinished frame"), std::string::npos)
        << late.text.str();

    LineFixture quick; // the same halves with a shorter pause make one frame
    SimLine quickLine(quick.unit, quick.settings);
    quickLine.Receive(frame.data(), half, t0);
    quickLine.Receive(frame.data() + half, frame.size() - half,
                      firstSeen + SimLine::kIdleReset - 1ms);
    quickLine.Advance(t0 + 1s);
    EXPECT_FALSE(quickLine.output().Empty());
}

} // namespace
