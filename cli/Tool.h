#pragma once

#include "cli/UnitLink.h"
#include "link/Serialports.h"

#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

/// Exit codes of karaoke-dsp-tool.
enum ToolExit
{
    kExitOk = 0,
    kExitFailed = 1, //!< files differ, a check refused the file, or a unit failed
    kExitUsage = 2,  //!< bad arguments, or a file that cannot be read or written
};

/// Where the tool looks for ports, how long it waits for units and where a password is
/// typed; tests shorten the waits, point the port lists at their own folders and hand in
/// their own input.
struct ToolEnvironment
{
    SerialPortRoots roots;
    LinkTimings timings;
    int inputFd = STDIN_FILENO;   //!< where a password is read without --password-file
    int promptFd = STDERR_FILENO; //!< where the password prompt goes
};

/// Runs karaoke-dsp-tool with the arguments after the program name and returns its exit
/// code; results go to out, errors to err.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const ToolEnvironment& env = ToolEnvironment());
