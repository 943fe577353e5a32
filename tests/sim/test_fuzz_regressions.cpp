#include "fuzz/FuzzReplay.h"
#include "fuzz/FuzzSimRequests.h"
#include "fuzz/FuzzUnitFile.h"

TEST(FuzzRegressions, SimRequests)
{
    FuzzReplay::replay("sim_requests", FuzzSimRequests);
}

// The unit file readers live in the model, but the entry downloads each record into the
// simulated unit, so it runs with the simulator's tests.
TEST(FuzzRegressions, UnitFile)
{
    FuzzReplay::replay("unit_file", FuzzUnitFile);
}
