/*
 * Runs FuzzFilterImport over the inputs that FuzzReplay::replay finds under the name
 * filter_import.
 */
#include "fuzz/FuzzFilterImport.h"
#include "fuzz/FuzzReplay.h"

TEST(FuzzRegressions, FilterImport)
{
    FuzzReplay::replay("filter_import", FuzzFilterImport);
}
