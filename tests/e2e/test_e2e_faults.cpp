// A bad line or a failing unit in the middle of the start-up chain, a recall, an upload and
// a download: lost replies, damaged replies, a unit that falls silent and a port that goes
// away. Whatever happens, the editor ends either with the operation done or off-line, with
// the progress window hidden and the window usable, and a new connection loads a unit.
#include "PhaseE2e.h"
#include "app/pages/MainWidgets.h"

#include "sim/FaultInjector.h"

#include <QToolButton>
#include <memory>

namespace {

enum class Fault
{
    Drop,       // replies lost now and then
    Corrupt,    // one bit of a reply flipped now and then
    Silent,     // the unit stops answering after a few replies
    ClosedPort, // the adapter is pulled out
};

struct FaultCase
{
    const char* name;
    Phase phase;
    Fault fault;
    uint8_t closeAt = 0;       // ClosedPort: the request whose second arrival closes the port
    long long silentAfter = 3; // Silent: replies of the phase that still go out
};

// Chance of a fault per reply for the lost and damaged cases: high enough that every phase
// meets some, low enough that three in a row (which the link gives up on) stay rare. A
// recall has only six replies, so it gets the higher one.
constexpr double kFaultChance = 0.15;
constexpr double kShortFaultChance = 0.3;

class FaultE2e : public PhaseE2e, public ::testing::WithParamInterface<FaultCase>
{
protected:
    std::unique_ptr<FaultInjector> injector;
    int faultsMet = 0; // replies lost, damaged or withheld, or the port closed

    FaultE2e()
    {
        // Polls on, in their real proportion to the reply waits: a poll can meet a step
        // that is still unanswered.
        window->session().times = ScaledProgramTimes();
    }

    // From here on the unit's replies go through the fault of the case.
    void injectFaults(UnitOnPty& unit, const FaultCase& c)
    {
        if (c.fault == Fault::ClosedPort) {
            auto seen = std::make_shared<int>(0);
            unit.setOnRequest([this, &unit, seen, code = c.closeAt](const LCmd& request) {
                if (request.code == code && ++*seen == 2) {
                    unit.closeMaster();
                    ++faultsMet;
                }
            });
            return;
        }
        FaultSettings settings;
        settings.seed = 7;
        const double chance = c.phase == Phase::Recall ? kShortFaultChance : kFaultChance;
        if (c.fault == Fault::Drop)
            settings.dropProbability = chance;
        if (c.fault == Fault::Corrupt)
            settings.corruptProbability = chance;
        if (c.fault == Fault::Silent)
            settings.silentAfter = c.silentAfter;
        injector = std::make_unique<FaultInjector>(settings);
        unit.setAnswer([this](const LCmd&, const Bytes& reply) -> std::optional<Bytes> {
            if (reply.empty())
                return std::nullopt;
            Bytes out = reply;
            switch (injector->Apply(out)) {
            case ReplyFate::Sent:
                return std::nullopt;
            case ReplyFate::Corrupted:
                ++faultsMet;
                return out;
            default:
                ++faultsMet;
                return Bytes{};
            }
        });
    }
};

TEST_P(FaultE2e, EndsDoneOrOffLineAndANewConnectionWorks)
{
    const FaultCase& c = GetParam();
    UnitOnPty& unit = addUnit();
    StoreOnUnit(unit.unit(), 1, 41, "ONE");
    StoreOnUnit(unit.unit(), 6, 46, "SIX");
    if (c.phase != Phase::StartUp) {
        connectAndLoad(unit);
        if (c.phase == Phase::Download) {
            prompts.files = {unitFile()};
            window->widgets().Upload->trigger();
            ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
        }
    }
    injectFaults(unit, c);
    const std::function<bool()> done = start(unit, c.phase);
    ASSERT_TRUE(WaitUntil([&] { return done() || window->link() == nullptr; }, 30000))
        << "neither done nor off-line; log: "
        << LogLines(*window)
               .mid(LogLines(*window).size() - 20)
               .join(QLatin1Char(','))
               .toStdString();
    EXPECT_GT(faultsMet, 0) << "the operation met no fault";
    if (c.fault == Fault::Silent || c.fault == Fault::ClosedPort) {
        EXPECT_EQ(window->link(), nullptr) << "a lost unit leaves the editor off-line";
        EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    }
    // A transfer may still be winding down (the upload's file dialog follows later).
    ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(window->isEnabled());

    if (window->isOnLine())
        window->widgets().bnConnect->click(); // the user disconnects from the bad line
    ASSERT_EQ(panel2(), QStringLiteral("OffLine"));
    UnitOnPty& fresh = addUnit();
    connectAndLoad(fresh);
    EXPECT_EQ(window->model().record(), fresh.activeRecord());
    EXPECT_TRUE(window->isEnabled());
}

// A unit that answers the scan and then stays silent leaves the editor off-line with the
// port still open, so a click on the connect button is all it takes to try again.
TEST_F(SessionTest, UnitSilentAfterTheScanStaysOffLineUntilTheUserConnectsAgain)
{
    UnitOnPty& unit = addUnit();
    int answered = 0;
    unit.setAnswer([&](const LCmd&, const Bytes&) -> std::optional<Bytes> {
        return answered++ < 1 ? std::nullopt : std::optional<Bytes>(Bytes{});
    });
    window->session().times = ShortTimes();
    window->session().times.scanWait = 150;
    window->session().times.replyWait = 150;
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return unit.countOf(VERSION) == 3; }, 5000));
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    EXPECT_NE(window->link(), nullptr);

    unit.setAnswer(nullptr);
    connectAndLoad(unit);
    EXPECT_EQ(panel2(), QStringLiteral("OnLine"));
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info)
{
    return info.param.name;
}

// Closing the port during a transfer is covered with the transfers themselves.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultE2e,
    ::testing::Values(FaultCase{"StartUpDrop", Phase::StartUp, Fault::Drop},
                      FaultCase{"StartUpCorrupt", Phase::StartUp, Fault::Corrupt},
                      FaultCase{"StartUpSilent", Phase::StartUp, Fault::Silent},
                      FaultCase{"StartUpClosed", Phase::StartUp, Fault::ClosedPort, PRESET_DATA},
                      FaultCase{"RecallDrop", Phase::Recall, Fault::Drop},
                      FaultCase{"RecallCorrupt", Phase::Recall, Fault::Corrupt},
                      FaultCase{"RecallSilent", Phase::Recall, Fault::Silent},
                      FaultCase{"RecallClosed", Phase::Recall, Fault::ClosedPort, PRESET_DATA},
                      FaultCase{"UploadDrop", Phase::Upload, Fault::Drop},
                      FaultCase{"UploadCorrupt", Phase::Upload, Fault::Corrupt},
                      FaultCase{"UploadSilent", Phase::Upload, Fault::Silent},
                      FaultCase{"DownloadDrop", Phase::Download, Fault::Drop},
                      FaultCase{"DownloadCorrupt", Phase::Download, Fault::Corrupt},
                      FaultCase{"DownloadSilent", Phase::Download, Fault::Silent}),
    CaseName);

} // namespace
