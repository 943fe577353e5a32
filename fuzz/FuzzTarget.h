#pragma once

#include "fuzz/FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace FuzzTarget {

/// Ends the run with the problem an entry found, so libFuzzer keeps the input as a crash.
inline int Run(const FuzzProblem& problem)
{
    if (!problem.empty()) {
        std::fprintf(stderr, "fuzz check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

} // namespace FuzzTarget
