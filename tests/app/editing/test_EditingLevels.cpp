/*
 * Moves the gain, limit, delay, echo, reverb, effect, balance and AGC controls of the fixture's
 * window as a user would. For each change it checks three things: what lands in window->sent, what
 * the edit box shows, and that the twin on the other page follows. Each case clears sent first, so
 * only the commands from its own change are counted. The clickTo helper steps an up-down one click
 * at a time until it reaches a position or stops moving.
 */
#include "app/support/EditingFixture.h"
#include "controls/Lmytrackbar.h"
#include "controls/Lupdown.h"
#include "link/Commands.h"

#include <QSlider>

namespace {

using Bytes = std::vector<uint8_t>;

// One gain case: the bar to move and its box, and the twin bar and box that must follow it. Then
// the group and number bytes that address the channel, the position to set, the gain code expected
// as the third payload byte, and the text both boxes must show.
struct GainCase
{
    const char* bar;
    const char* box;
    const char* twin;
    const char* twinBox;
    uint8_t group;
    uint8_t number;
    int position;
    uint8_t code;
    const char* text;
};

// Every channel gain from both pages: one command, both bars, both texts.
const GainCase kGains[] = {
    {"tbInAGain", "edInAGain", "tbInAGainBackup", "edInAGainBackup", 0, 0, 10, 80, "  -5dB"},
    {"tbInBGain", "edInBGain", "tbInBGainBackup", "edInBGainBackup", 0, 1, 10, 80, "  -5dB"},
    {"tbOut1Gain", "edOut1Gain", "tbOut1GainBackup", "edOut1GainBackup", 1, 0, 10, 80, "  -5dB"},
    {"tbOut2Gain", "edOut2Gain", "tbOut2GainBackup", "edOut2GainBackup", 1, 1, 10, 80, "  -5dB"},
    {"tbOut3Gain", "edOut3Gain", "tbOut3GainBackup", "edOut3GainBackup", 1, 2, 10, 80, "  -5dB"},
    {"tbOut4Gain", "edOut4Gain", "tbOut4GainBackup", "edOut4GainBackup", 1, 3, 10, 80, "  -5dB"},
    {"tbInAGainBackup", "edInAGainBackup", "tbInAGain", "edInAGain", 0, 0, -3, 93, "  +1.5dB"},
    {"tbOut3GainBackup", "edOut3GainBackup", "tbOut3Gain", "edOut3Gain", 1, 2, 75, 15, "  -45dB"},
};

// Position p is sent as gain code 90 - p: 10 gives 80 (-5 dB), -3 gives 93 (+1.5 dB) and 75 gives
// 15 (-45 dB). Moving either bar of a pair must leave both bars and both boxes alike.
TEST_F(EditingTest, MovingAGainSendsOneGainCommandAndMovesItsTwin)
{
    for (const GainCase& c : kGains) {
        window->sent.clear();
        find<QSlider>(c.bar)->setValue(c.position);
        ASSERT_EQ(window->sent.size(), 1u) << c.bar;
        EXPECT_EQ(window->sent[0].code, CM_MCS_GAIN::kCode) << c.bar;
        EXPECT_EQ(window->sent[0].data, Bytes({c.group, c.number, c.code})) << c.bar;
        EXPECT_FALSE(window->sent[0].append);
        EXPECT_EQ(text(c.box), c.text) << c.bar;
        EXPECT_EQ(find<QSlider>(c.twin)->value(), c.position) << c.bar;
        EXPECT_EQ(text(c.twinBox), c.text) << c.bar;
    }
}

TEST_F(EditingTest, InputGainAboveItsLimitGoesBackToTheLimit)
{
    // With input B's limit at code 80, position -10 (code 100) must be pulled back to position 10
    // and sent as 80.
    window->model().SetLimit(0, 1, 80); // MUSIC limit -5 dB
    window->sent.clear();
    auto* bar = find<QSlider>("tbInBGain");
    bar->setValue(-10); // code 100 would be +5 dB
    EXPECT_EQ(bar->value(), 10);
    ASSERT_EQ(window->sentWith(CM_MCS_GAIN::kCode).size(), 1u);
    EXPECT_EQ(window->sent.back().data, Bytes({0, 1, 80}));
    EXPECT_EQ(text("edInBGain"), "  -5dB");
    EXPECT_EQ(find<QSlider>("tbInBGainBackup")->value(), 10);
    EXPECT_EQ(window->model().gain(0, 1), 80);

    // Outputs have no limit.
    window->sent.clear();
    // Position -12 gives code 102 and goes out unchanged, since output gains have no limit to be
    // held to.
    find<QSlider>("tbOut1Gain")->setValue(-12);
    EXPECT_EQ(window->sent.back().data, Bytes({1, 0, 102}));
}

// Clicks the up-down until it reaches position or stops moving.
void clickTo(LUpDown* ud, int position)
{
    // The guard caps the walk at 200 clicks. A click that leaves the position unchanged means a
    // range end or the limit's floor, and the walk ends there.
    for (int guard = 0; guard < 200 && ud->position() != position; ++guard) {
        const int before = ud->position();
        ud->click(position > before ? LUpDown::Up : LUpDown::Down);
        if (ud->position() == before)
            break;
    }
}

TEST_F(EditingTest, LimitClickSendsTheLimitAndMovesItsTwin)
{
    auto* ud = find<LUpDown>("udInALimit");
    // Limit code is position plus 90, so position 24 is code 114, shown as 12.0 dB at 0.5 dB a
    // step.
    ASSERT_EQ(ud->position(), 24); // NORMAL: code 114
    ud->click(LUpDown::Down);
    EXPECT_EQ(ud->position(), 23);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_LIMIT::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 0, 113}));
    EXPECT_EQ(find<LUpDown>("udInALimitBackup")->position(), 23);
    EXPECT_EQ(text("edInALimit"), "11.5dB");
    EXPECT_EQ(text("edInALimitBackup"), "11.5dB");

    // From the Gain page the other way round; a click at the end of the range sends nothing.
    window->sent.clear();
    auto* twin = find<LUpDown>("udInALimitBackup");
    // The first click goes from 23 to 24 and sends 114. The second is at the top of the range and
    // sends nothing, so exactly one command is recorded.
    twin->click(LUpDown::Up);
    twin->click(LUpDown::Up);
    EXPECT_EQ(twin->position(), 24);
    EXPECT_EQ(ud->position(), 24);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 0, 114}));
    EXPECT_EQ(text("edInALimit"), "12.0dB");
}

TEST_F(EditingTest, LimitStopsAtTheGainAndEndsThere)
{
    find<QSlider>("tbInAGain")->setValue(10); // gain code 80
    auto* ud = find<LUpDown>("udInALimit");
    // Gain code 80 is a floor for the limit. The walk toward -20 stops at -10, which is code 80,
    // because clicks down stop moving there.
    clickTo(ud, -20);
    EXPECT_EQ(ud->position(), -10); // code 80: the gain
    EXPECT_EQ(window->model().limit(0, 0), 80);
    EXPECT_EQ(find<LUpDown>("udInALimitBackup")->position(), -10);
    EXPECT_EQ(text("edInALimit"), "-5.0dB");
    // A click after the stop changes nothing and sends nothing; the next click up works.
    window->sent.clear();
    ud->click(LUpDown::Down);
    EXPECT_EQ(ud->position(), -10);
    EXPECT_TRUE(window->sent.empty());
    ud->click(LUpDown::Up);
    EXPECT_EQ(ud->position(), -9);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 0, 81}));
}

TEST_F(EditingTest, LimitTextFollowsTheGainTableBelowMinus30dB)
{
    find<QSlider>("tbInBGain")->setValue(90); // gain code 0, so the limit may go all the way
    auto* ud = find<LUpDown>("udInBLimit");
    const std::pair<int, const char*> cases[] = {
        {-59, "-29.5dB"}, {-60, "-30.0dB"}, {-61, "-31.0dB"}, {-90, "-60.0dB"}};
    // Down to position -60 each step is 0.5 dB. Below that the text follows the gain table, so -61
    // reads -31.0 dB rather than -30.5, and -90 (code 0) reads -60.0 dB.
    for (const auto& [position, expected] : cases) {
        clickTo(ud, position);
        ASSERT_EQ(ud->position(), position);
        EXPECT_EQ(text("edInBLimit"), expected) << position;
        EXPECT_EQ(text("edInBLimitBackup"), expected) << position;
        EXPECT_EQ(window->model().limit(0, 1), position + 90);
    }
}

TEST_F(EditingTest, DelaysSendSamplesAndShowMillisecondsAndMetres)
{
    // Position -480 is 480 samples, sent little-endian as 0xE0, 0x01. The box shows it as 10.000
    // ms at 48 samples a millisecond, and the metre box as 3.440 M at 0.344 m a millisecond.
    find<QSlider>("tbOut2Delay")->setValue(-480);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_DELAY::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({1, 1, 0xE0, 0x01}));
    EXPECT_EQ(text("edOut2Delay"), "10.000 ms");
    EXPECT_EQ(text("edOut2Meter"), " 3.440 M");

    // The echo delay travels as the delay of group 0, number 0, in ms.
    window->sent.clear();
    find<QSlider>("tbInAEchoDelay")->setValue(-250);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_DELAY::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 0, 250, 0}));
    EXPECT_EQ(text("edInAEchoDelay"), " 250 ms");
}

// The cases share state in order. Repeat 70 from the first case stays in the next two payloads,
// and double 5 from the second stays in the third, so reordering the cases changes the expected
// bytes.
TEST_F(EditingTest, EchoValuesEachSendTheWholeEchoCommand)
{
    // NORMAL: delay 180, repeat 55, level 50, double 20; payload delay (LE), repeat, level,
    // double.
    const struct
    {
        const char* bar;
        int position;
        const char* box;
        const char* text;
        Bytes data;
    } cases[] = {
        {"tbInAEchoRepeat", -70, "edInAEchoRepeat", "  70%", {180, 0, 70, 50, 20}},
        {"tbInAEchoDouble", -5, "edInAEchoDouble", "   5%", {180, 0, 70, 50, 5}},
        {"tbInAEchoLevel", -99, "edInAEchoLevel", "    99", {180, 0, 70, 99, 5}},
    };
    for (const auto& c : cases) {
        window->sent.clear();
        find<QSlider>(c.bar)->setValue(c.position);
        ASSERT_EQ(window->sent.size(), 1u) << c.bar;
        EXPECT_EQ(window->sent[0].code, CM_MCS_ECHO::kCode) << c.bar;
        EXPECT_EQ(window->sent[0].data, c.data) << c.bar;
        EXPECT_FALSE(window->sent[0].append);
        EXPECT_EQ(text(c.box), c.text) << c.bar;
    }
}

// These bars hold their value negated and send it as one byte, so position -40 sends 40.
TEST_F(EditingTest, ReverbAndEffectValues)
{
    const struct
    {
        const char* bar;
        int position;
        uint8_t code;
        const char* box;
        const char* text;
    } cases[] = {
        {"tbInARvbGain", -40, CM_MCS_RVB::kCode, "edInARvbGain", "    40"},
        {"tbInARvbPreDelay", -120, CM_MCS_RVB_PREDLY::kCode, "edInARvbPreDelay", " 120 ms"},
        {"tbInARvbTime", -64, CM_MCS_RVB_TIME::kCode, "edInARvbTime", "  64ms"},
        {"tbInARvbStereo", -33, CM_MCS_RVB_STEREO::kCode, "edInARvbStereo", "  33 ms"},
        {"tbInARvbExciter", -7, CM_MCS_RVB_EXCITER::kCode, "edInARvbExciter", "     7"},
        {"tbInAEffect", -30, CM_MCS_EFFECT::kCode, "edInAEffect", "      30"},
        {"tbInAEffectBackup", -60, CM_MCS_EFFECT::kCode, "edInAEffectBackup", "      60"},
    };
    for (const auto& c : cases) {
        window->sent.clear();
        find<QSlider>(c.bar)->setValue(c.position);
        ASSERT_EQ(window->sent.size(), 1u) << c.bar;
        EXPECT_EQ(window->sent[0].code, c.code) << c.bar;
        EXPECT_EQ(window->sent[0].data, Bytes({uint8_t(-c.position)})) << c.bar;
        EXPECT_EQ(text(c.box), c.text) << c.bar;
    }
    // The effect level and its twin on the Gain page show the same.
    EXPECT_EQ(find<QSlider>("tbInAEffect")->value(), -60);
    EXPECT_EQ(text("edInAEffect"), "      60");
}

TEST_F(EditingTest, BalanceAndAgc)
{
    // Balance position 150 is sent as is and shown relative to 100, as +050. AGC position -20
    // below goes out as 40 and reads -20.0 dB.
    find<QSlider>("tbOut4Bal")->setValue(150);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_BAL::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({1, 3, 150}));
    EXPECT_EQ(text("edOut4Bal"), "   +050");

    window->sent.clear();
    find<QSlider>("tbOut3Agc")->setValue(-20);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_AGC::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({40}));
    EXPECT_EQ(text("edOut3Agc"), "-20.0dB");
}

} // namespace
