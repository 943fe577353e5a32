/*
 * Runs one command line and returns its exit status. Parse errors and unknown commands print a
 * hint to err and return kExitUsage. Help is written to out with kExitOk when asked for, and to
 * err with kExitUsage when no command is given. Known commands go to FileCommands or UnitCommands,
 * and only unit commands receive the environment.
 */
#include "cli/Tool.h"

#include "cli/ToolCommands.h"

int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const ToolEnvironment& env)
{
    ToolArgs parsed;
    std::string error;
    if (!ParseToolArgs(args, parsed, error)) {
        err << "karaoke-dsp-tool: " << error << "\nTry karaoke-dsp-tool --help.\n";
        return kExitUsage;
    }
    // "help X" is turned into X with the help flag, so X still goes through the known-command
    // check before its help is printed.
    if (parsed.command == "help" && !parsed.operands.empty()) {
        parsed.command = parsed.operands.front();
        parsed.help = true;
    }
    if (parsed.command.empty() || parsed.command == "help") {
        (parsed.help || parsed.command == "help" ? out : err) << ProgramHelp();
        return parsed.help || parsed.command == "help" ? kExitOk : kExitUsage;
    }
    // File commands are checked first, so a name that both sets claim is run as a file command.
    const bool known = FileCommands::Has(parsed.command) || UnitCommands::Has(parsed.command);
    if (!known) {
        err << "karaoke-dsp-tool: unknown command " << parsed.command
            << "\nTry karaoke-dsp-tool --help.\n";
        return kExitUsage;
    }
    if (parsed.help) {
        out << CommandHelp(parsed.command);
        return kExitOk;
    }
    if (FileCommands::Has(parsed.command))
        return FileCommands::Run(parsed, out, err);
    return UnitCommands::Run(parsed, out, err, env);
}
