// A line that damages, loses and confuses replies, at the program's own proportions of
// reply waits, polls and retries (all scaled by one factor). Whatever the line does, the
// start-up chain, a recall, an upload and a download end, done or stopped with a message,
// with the window usable; and what they did finish holds exactly what the unit holds.
#include "PhaseE2e.h"
#include "app/pages/MainWidgets.h"

#include "model/PresetImage.h"
#include "model/Presetfiles.h"

#include <random>

namespace {

// The request whose reply a one-shot fault hits: a middle step of each phase.
bool IsTarget(Phase phase, const LCmd& request)
{
    static const uint8_t codes[] = {PRESET_NAME, PRESET_DATA, ROM_DATA, CM_MCS_DOWNLOAD::kCode};
    return request.code == codes[int(phase)] && !request.data.empty() && request.data[0] == 2;
}

enum class Hit
{
    DamagedCode,
    DamagedLength,
    DamagedPayload,
    UnexpectedCode,
    ShortReply,
    Nak,
};

Bytes Hurt(Hit hit, const Bytes& reply)
{
    Bytes out = reply;
    const std::optional<LCmd> decoded = LCmd::Decode(reply);
    switch (hit) {
    case Hit::DamagedCode:
        out[5] ^= 0x08;
        break;
    case Hit::DamagedLength:
        out[4] |= 0x40;
        break;
    case Hit::DamagedPayload:
        out[out.size() / 2] ^= 0x10;
        break;
    case Hit::UnexpectedCode:
        return UnitFrame(1, REPLY_LEVEL_SHOW, Bytes(36, 0));
    case Hit::ShortReply:
        return UnitFrame(1, decoded->code, Bytes(decoded->data.begin(), decoded->data.end() - 1));
    case Hit::Nak:
        return UnitFrame(1, NAK);
    }
    return out;
}

class LineDamage : public PhaseE2e
{
protected:
    std::size_t boxesBefore = 0;

    LineDamage() { window->session().times = ScaledProgramTimes(); }

    // Two stored presets, and for all but the start-up a loaded session; a download gets a
    // unit file to send (read over the clean line).
    void prepare(UnitOnPty& unit, Phase phase)
    {
        StoreOnUnit(unit.unit(), 1, 41, "ONE");
        StoreOnUnit(unit.unit(), 6, 46, "SIX");
        if (phase == Phase::StartUp)
            return;
        connectAndLoad(unit);
        if (phase == Phase::Download) {
            prompts.files = {unitFile()};
            window->widgets().Upload->trigger();
            ASSERT_TRUE(
                WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }, 20000));
        }
    }

    // Starts the phase's operation, remembering how many boxes were shown once it began
    // (the question a download asks before it starts is not a message about the line).
    std::function<bool()> startCounting(UnitOnPty& unit, Phase phase)
    {
        std::function<bool()> done = start(unit, phase);
        boxesBefore = prompts.boxes.size();
        return done;
    }

    bool told() const { return prompts.boxes.size() > boxesBefore; }

    // Waits for the operation to end one way or another; the window must then be usable.
    void waitForTheEnd(const std::function<bool()>& done)
    {
        ASSERT_TRUE(WaitUntil([&] { return done() || told() || !window->link(); }, 60000))
            << "still waiting; log: "
            << LogLines(*window)
                   .mid(LogLines(*window).size() - 12)
                   .join(QLatin1Char(','))
                   .toStdString();
        ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }, 20000));
        EXPECT_FALSE(progress.isVisible());
        EXPECT_TRUE(window->isEnabled());
    }

    // What a finished operation left must be what the unit holds.
    void expectAgreement(UnitOnPty& unit, Phase phase)
    {
        if (phase == Phase::StartUp || phase == Phase::Recall) {
            EXPECT_EQ(window->model().record(), unit.activeRecord());
            return;
        }
        PresetBank bank{};
        ASSERT_EQ(PresetFiles::ReadUnitFile(unitFile().toStdString(), bank),
                  PresetFiles::Result::Ok);
        for (int k = 0; k < Preset::kUserPresets; ++k) {
            SCOPED_TRACE(k);
            const bool saved = bank[std::size_t(k)][1] == Preset::kSavedStatus;
            EXPECT_EQ(saved, unit.unit().isSaved(k));
            if (!saved)
                continue;
            const PresetImage image = unit.unit().preset(k + Preset::kFirstUserPreset);
            EXPECT_TRUE(
                std::equal(image.begin() + 1, image.end(), bank[std::size_t(k)].begin() + 2))
                << "the unit file and the unit disagree";
        }
    }
};

struct HitCase
{
    Phase phase;
    Hit hit;
};

class OneBadReply : public LineDamage, public ::testing::WithParamInterface<HitCase>
{};

// One reply of the operation goes wrong. A damaged or unexpected one costs a question
// asked again and the operation completes with the unit's values; a refusal stops it with
// a message, and the session stays on-line.
TEST_P(OneBadReply, TheOperationCompletesOrStopsWithAMessage)
{
    const HitCase c = GetParam();
    UnitOnPty& unit = addUnit();
    prepare(unit, c.phase);
    bool hit = false;
    unit.setAnswer([&](const LCmd& request, const Bytes& reply) -> std::optional<Bytes> {
        if (hit || reply.empty() || !IsTarget(c.phase, request))
            return std::nullopt;
        hit = true;
        return Hurt(c.hit, reply);
    });
    const std::function<bool()> done = startCounting(unit, c.phase);
    waitForTheEnd(done);
    EXPECT_TRUE(hit) << "the fault met no reply";
    EXPECT_TRUE(window->isOnLine()) << "the line still answers";
    if (c.hit == Hit::Nak) {
        EXPECT_TRUE(told()) << "a refused step is not silent";
        return;
    }
    EXPECT_FALSE(told()) << prompts.boxes.back().toStdString();
    ASSERT_TRUE(done());
    expectAgreement(unit, c.phase);
}

std::vector<HitCase> AllHits()
{
    std::vector<HitCase> cases;
    for (Phase phase : {Phase::StartUp, Phase::Recall, Phase::Upload, Phase::Download})
        for (Hit hit : {Hit::DamagedCode, Hit::DamagedLength, Hit::DamagedPayload,
                        Hit::UnexpectedCode, Hit::ShortReply, Hit::Nak})
            cases.push_back({phase, hit});
    return cases;
}

std::string HitName(const ::testing::TestParamInfo<HitCase>& info)
{
    static const char* const hits[] = {"DamagedCode",    "DamagedLength", "DamagedPayload",
                                       "UnexpectedCode", "ShortReply",    "Nak"};
    return std::string(PhaseName(info.param.phase)) + hits[int(info.param.hit)];
}

INSTANTIATE_TEST_SUITE_P(LineDamage, OneBadReply, ::testing::ValuesIn(AllHits()), HitName);

struct NoiseCase
{
    Phase phase;
    double damagedBytes; // chance per reply byte of one flipped bit
    double lostReplies;  // chance per reply of being lost whole
    unsigned seed;
};

class NoisyLine : public LineDamage, public ::testing::WithParamInterface<NoiseCase>
{};

// Damage and loss throughout the operation: it always ends, and unless the user was told
// it stopped, the model or the unit file holds exactly what the unit holds.
TEST_P(NoisyLine, EndsAndNeverDisagreesSilently)
{
    const NoiseCase c = GetParam();
    UnitOnPty& unit = addUnit();
    prepare(unit, c.phase);
    std::mt19937 rng(c.seed);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    int faults = 0;
    unit.setAnswer([&](const LCmd&, const Bytes& reply) -> std::optional<Bytes> {
        if (reply.empty())
            return std::nullopt;
        if (chance(rng) < c.lostReplies) {
            ++faults;
            return Bytes{};
        }
        Bytes out = reply;
        for (uint8_t& b : out)
            if (chance(rng) < c.damagedBytes) {
                b ^= uint8_t(1u << (rng() % 8));
                ++faults;
            }
        return out;
    });
    const std::function<bool()> done = startCounting(unit, c.phase);
    waitForTheEnd(done);
    if (told() || !window->isOnLine())
        return; // stopped, and the user knows
    ASSERT_TRUE(done());
    unit.setAnswer(nullptr);
    expectAgreement(unit, c.phase);
}

std::vector<NoiseCase> AllNoise()
{
    std::vector<NoiseCase> cases;
    for (Phase phase : {Phase::StartUp, Phase::Recall, Phase::Upload, Phase::Download}) {
        for (unsigned seed : {3u, 11u}) {
            cases.push_back({phase, 0.01, 0.0, seed});
            cases.push_back({phase, 0.05, 0.0, seed});
        }
        cases.push_back({phase, 0.0, 0.05, 5u});
    }
    return cases;
}

std::string NoiseName(const ::testing::TestParamInfo<NoiseCase>& info)
{
    const NoiseCase& c = info.param;
    return std::string(PhaseName(c.phase)) +
           (c.lostReplies > 0 ? "Lost" + std::to_string(int(c.lostReplies * 100))
                              : "Damaged" + std::to_string(int(c.damagedBytes * 100))) +
           "Seed" + std::to_string(c.seed);
}

INSTANTIATE_TEST_SUITE_P(LineDamage, NoisyLine, ::testing::ValuesIn(AllNoise()), NoiseName);

} // namespace
