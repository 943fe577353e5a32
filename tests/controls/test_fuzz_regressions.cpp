/*
 * Runs the FuzzPeqEntry target through FuzzReplay under the peq_entry name as an ordinary test.
 */
#include "fuzz/FuzzPeqEntry.h"
#include "fuzz/FuzzReplay.h"

TEST(FuzzRegressions, PeqEntry)
{
    FuzzReplay::replay("peq_entry", FuzzPeqEntry);
}
