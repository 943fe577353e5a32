// The session trace: one line per frame in the format the simulated unit logs, both
// directions, bounded, and readable while the reader thread records.
#include "link/Commands.h"
#include "link/FrameTrace.h"

#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace {

using Bytes = std::vector<uint8_t>;

// Encodes a frame addressed to unit 1 with the given code and payload, then rewrites bytes 2 and 3
// so the frame reads as coming from unit 1.
Bytes FromUnit(uint8_t code, const Bytes& payload = {})
{
    LCmd reply(1, code);
    reply.data = payload;
    Bytes frame = reply.Encode();
    frame[2] = 1; // from unit 1 to the editor; swapping the two keeps the checksum
    frame[3] = 0;
    return frame;
}

TEST(FrameTrace, EachLineHasTimeDirectionHexAndWords)
{
    struct Case
    {
        Bytes frame;
        bool toUnit;
        const char* words;
    };
    Bytes damaged = FromUnit(REPLY_PRESET_NUMBER, {7});
    // Flipping the last bit leaves the frame decodable but with a wrong checksum, which the trace
    // marks after the words.
    damaged.back() ^= 1;
    Bytes misframed = FromUnit(ACK);
    // Overwriting byte 6 spoils the framing, and the trace then gives no words but "damaged
    // frame".
    misframed[6] = 0x11;
    // Payloads over 16 bytes list the first 16 values, then "..." and the byte count.
    const Case cases[] = {
        {CM_MCS_CMD(1, ID_TYPE).Encode(), true, "ID_TYPE"},
        {CM_MCS_GAIN(1, 0, 1, 66).Encode(), true, "GAIN 0 1 66"},
        {FromUnit(REPLY_PRESET_NUMBER, {7}), false, "PRESET NUMBER 7"},
        {FromUnit(REPLY_LEVEL_SHOW, Bytes(36, 1)), false,
         "LEVEL SHOW 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ... (36 bytes)"},
        {FromUnit(0x7E), false, "RECEIVE 0x7E"},
        {damaged, false, "PRESET NUMBER 7 [checksum wrong]"},
        {misframed, false, "damaged frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        // 1520 is printed as the offset "+1520". The words must follow the hex after " | " and end
        // the line.
        const std::string line = TraceLine(std::chrono::system_clock::now(), 1520,
                                           c.toUnit ? "out" : "in", c.frame, c.toUnit);
        const std::regex shape(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \+1520 (in|out): )");
        EXPECT_TRUE(std::regex_search(line, shape)) << line;
        EXPECT_NE(line.find(HexOf(c.frame) + " | " + c.words), std::string::npos) << line;
        EXPECT_EQ(line.substr(line.size() - std::string(c.words).size()), c.words) << line;
    }
}

TEST(FrameTrace, KeepsTheNewestFramesAndCountsAll)
{
    // With capacity 3 and six frames recorded, the three oldest are dropped, so the first line
    // kept is the fourth frame sent, PRESET_NAME 3. recorded() still counts all six.
    FrameTrace trace(3);
    for (int i = 0; i < 5; ++i)
        trace.recordSent(CM_MCS_CMD(1, PRESET_NAME, i).Encode());
    trace.recordReceived(FromUnit(ACK));
    const std::vector<std::string> lines = trace.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("out: "), std::string::npos);
    EXPECT_NE(lines[0].find("PRESET_NAME 3"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("in: "), std::string::npos);
    EXPECT_EQ(trace.recorded(), 6u);
}

TEST(FrameTrace, RecordingWhileAnotherThreadReadsKeepsTheBound)
{
    FrameTrace trace(100);
    // The writer records 2000 frames while this thread keeps reading, and no read may ever see
    // more lines than the capacity of 100.
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i)
            trace.recordReceived(FromUnit(ACK));
    });
    std::size_t most = 0;
    for (int i = 0; i < 200; ++i)
        most = std::max(most, trace.lines().size());
    writer.join();
    EXPECT_LE(most, 100u);
    EXPECT_EQ(trace.lines().size(), 100u);
    EXPECT_EQ(trace.recorded(), 2000u);
}

} // namespace
