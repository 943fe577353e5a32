/*
 * Feeds each libFuzzer input to FuzzSimRequests; any reported problem aborts the run.
 */
#include "fuzz/FuzzSimRequests.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTarget::Run(FuzzSimRequests(data, size));
}
