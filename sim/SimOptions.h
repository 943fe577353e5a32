#pragma once

#include "sim/FaultInjector.h"
#include "sim/UnitSimulator.h"

#include <optional>
#include <string>
#include <vector>

/// Everything karaoke-unit-sim can be told on its command line.
struct SimOptions
{
    std::string name = "karaoke-unit-sim"; //!< the registered port's name
    UnitSettings unit;
    bool instant = false; //!< receive and answer at once instead of at line speed
    FaultSettings faults;
    bool seedGiven = false;
    std::string logPath; //!< empty: no log
    bool help = false;
};

/// Reads the arguments after the program name. Each option takes its value as the next
/// argument or after "=". Returns nothing, with the reason in error, for an unknown
/// option, a missing value or a value out of range.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string* error);

/// The --help text.
std::string SimUsage();
