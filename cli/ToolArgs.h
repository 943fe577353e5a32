#pragma once

#include <string>
#include <vector>

/// The command line of karaoke-dsp-tool, taken apart.
struct ToolArgs
{
    std::string command;               //!< empty when only options were given
    std::vector<std::string> operands; //!< the command's own arguments
    std::vector<std::string> ports;    //!< from every --port, comma lists split
    bool json = false;
    bool help = false;
    std::string passwordFile; //!< --password-file: lock and unlock read the password there
    std::string traceFile;    //!< --trace: every frame to this file; empty for none
    int replyWaitMs = -1;     //!< --reply-wait; -1 keeps the editor's 2000 ms
};

/// Reads the arguments after the program name. Options may stand anywhere; "--" ends
/// them. Returns false with the reason in error for an unknown option or a missing or bad
/// value.
bool ParseToolArgs(const std::vector<std::string>& args, ToolArgs& parsed, std::string& error);

/// The program's --help text, with every command and the exit codes.
std::string ProgramHelp();
/// The --help text of one command; empty when there is no such command.
std::string CommandHelp(const std::string& command);
