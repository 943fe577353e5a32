#pragma once

#include "cli/UnitLink.h"
#include "cli/UnitSession.h"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

/// What one unit command did on one port.
struct UnitOutcome
{
    std::string port; //!< the port as the user named it
    bool ok = false;
    std::string message;              //!< one line for a person
    std::vector<std::string> details; //!< further lines for a person (info's names)
    /// Further results for --json: member name and value already written as JSON.
    std::vector<std::pair<std::string, std::string>> facts;
};

/// The work on one connected unit; returns whether it succeeded, with its words in the
/// outcome.
using UnitJob = std::function<bool(UnitSession& session, UnitOutcome& outcome)>;

/// A port the user named and the device path it stands for.
struct UnitPort
{
    std::string name;
    std::string path;
};

/// Runs job on every port at once, one thread and one link per port: opens the port,
/// connects as the editor does, runs the job and releases the unit. The outcomes come
/// back in the order of ports. With trace, every frame each link writes or receives is
/// written there as one line led by its port's name.
std::vector<UnitOutcome> RunOnUnits(const std::vector<UnitPort>& ports, const LinkTimings& timings,
                                    const UnitJob& job, std::ostream* trace = nullptr);
