/*
 * Feeds each libFuzzer input to FuzzFilterImport; any reported problem aborts the run.
 */
#include "fuzz/FuzzFilterImport.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTarget::Run(FuzzFilterImport(data, size));
}
