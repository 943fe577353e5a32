#pragma once

#include "cli/Tool.h"
#include "cli/ToolArgs.h"

#include <ostream>

/// The file commands: show, json, from-json, diff, check.
namespace FileCommands {
/// Whether command is one of them.
bool Has(const std::string& command);
/// Runs one; returns the exit code.
int Run(const ToolArgs& args, std::ostream& out, std::ostream& err);
} // namespace FileCommands

/// The unit commands: ports, info, get, put, backup, restore, store, recall.
namespace UnitCommands {
/// Whether command is one of them.
bool Has(const std::string& command);
/// Runs one on every port of args at once; returns the exit code.
int Run(const ToolArgs& args, std::ostream& out, std::ostream& err, const ToolEnvironment& env);
} // namespace UnitCommands
