/*
 * Feeds each libFuzzer input to FuzzUnitFile; any reported problem aborts the run.
 */
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzUnitFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTarget::Run(FuzzUnitFile(data, size));
}
