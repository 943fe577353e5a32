/*
 * Runs FuzzReplay::replay on the "preset_file" inputs through FuzzPresetFile as a regression test.
 */
#include "fuzz/FuzzPresetFile.h"
#include "fuzz/FuzzReplay.h"

TEST(FuzzRegressions, PresetFile)
{
    FuzzReplay::replay("preset_file", FuzzPresetFile);
}
