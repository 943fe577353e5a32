/*
 * Takes the tool's argument list apart into a ToolArgs and holds the help texts. ParseToolArgs
 * walks the arguments once. The first non-option becomes the command and later ones become its
 * operands. Options may stand anywhere and are matched by name, with a value either after '=' or
 * in the next argument. Commands() keeps one help entry per command, built on first use, and
 * CommandHelp wraps an entry with the usage line and exit codes; ProgramHelp is the summary of all
 * commands.
 */
#include "cli/ToolArgs.h"

#include <cstdlib>
#include <map>

namespace {

// Splits a --port value at commas and appends each nonempty piece in order, so "a,,b," adds "a"
// and "b" and an empty value adds nothing. Repeated --port options keep adding to the same list,
// and duplicates are kept here.
void AddPorts(const std::string& list, std::vector<std::string>& ports)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        // When no comma is left, comma is npos and comma - start still covers the rest, so substr
        // takes everything from start to the end.
        const std::string port = list.substr(start, comma - start);
        if (!port.empty())
            ports.push_back(port);
        if (comma == std::string::npos)
            return;
        // A comma at the very end makes start equal the size; the next substr then yields an empty
        // piece, which is skipped, and the loop returns.
        start = comma + 1;
    }
}

// Accepts only a whole decimal number from 10 to 60000 and leaves ms untouched otherwise. "250"
// sets 250; "250ms" fails because end stops at 'm'; "5" and "90000" fail the range; a number too
// large for long saturates and fails the bound too.
bool ParseWait(const std::string& text, int& ms)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 10 || value > 60000)
        return false;
    ms = int(value);
    return true;
}

// Where lock and unlock take the password from; never the command line, where process
// lists and shell history would show it.
const char kPasswordSources[] =
    "  The password is the first line of the file given with --password-file; else it is\n"
    "  asked for on the error output without echo when standard input is a terminal;\n"
    "  else it is the first line of standard input.\n";

// The per-command help, built once on first call and shared by every later call. Each entry begins
// with the command's usage line, and lock and unlock have the password sources appended.
const std::map<std::string, std::string>& Commands()
{
    static const std::map<std::string, std::string> help = {
        {"show", "show FILE\n"
                 "  Shows a preset file (.prs) or a unit file (.unt) in the user's terms: every\n"
                 "  channel and parameter with its units and device code, the preset names and\n"
                 "  which user presets are saved.\n"},
        {"json", "json FILE\n"
                 "  Writes the JSON form of a preset or unit file to standard output\n"
                 "  (docs/JSON-FORMAT.md). from-json turns it back into the same bytes.\n"},
        {"from-json", "from-json JSON OUT\n"
                      "  Reads the JSON form (a file, or - for standard input), checks it as the\n"
                      "  editor checks a file it opens and writes the preset or unit file OUT.\n"},
        {"diff", "diff A B\n"
                 "  Lists the parameters that differ between two preset files or two unit\n"
                 "  files. Exit 0 when they are equal, 1 when they differ, 2 on an error.\n"},
        {"check", "check FILE\n"
                  "  Applies the editor's reading checks to a preset or unit file and says why\n"
                  "  it would be refused. Exit 0 when it would be accepted, 1 when refused.\n"},
        {"ports", "ports\n"
                  "  Lists the serial ports present now, the simulator's registered ports\n"
                  "  included, each with its adapter where the system knows it (a USB\n"
                  "  adapter's maker, product and serial number). A unit command takes a\n"
                  "  port by its path or by its name here.\n"},
        {"info", "info --port P...\n"
                 "  Connects as the editor does and shows the unit's type and version, lock\n"
                 "  state, active preset and the names of the user presets.\n"},
        {"get", "get OUT.prs --port P...\n"
                "  Saves the unit's active preset as a preset file. With several ports each\n"
                "  unit gets its own file, the port's name added before the extension.\n"},
        {"put", "put FILE.prs --port P...\n"
                "  Applies a preset file to the unit's active settings, command by command as\n"
                "  the editor does, then reads the active preset back and compares it.\n"},
        {"backup", "backup OUT.unt --port P...\n"
                   "  Reads every saved user preset of the unit into a unit file. With several\n"
                   "  ports each unit gets its own file, named as for get.\n"},
        {"restore", "restore IN.unt --port P...\n"
                    "  Resets the unit to its factory presets, writes every saved preset of the\n"
                    "  unit file into it, then reads each one back and compares it byte for\n"
                    "  byte.\n"},
        {"store", "store N NAME --port P...\n"
                  "  Stores the unit's active settings as user preset N (1..16 or U01..U16)\n"
                  "  under NAME (up to 7 printable characters).\n"},
        {"lock",
         std::string("lock [--password-file F] --port P...\n"
                     "  Locks the unit's parameters behind a password (1..4 characters; letters\n"
                     "  are sent upper-cased, as the editor's password box makes them).\n") +
             kPasswordSources},
        {"unlock",
         std::string("unlock [--password-file F] --port P...\n"
                     "  Submits the password to a locked unit; the unit unlocks when it accepts\n"
                     "  it. Fails with \"Password Error!!\" when the unit refuses it.\n") +
             kPasswordSources},
        {"recall", "recall N --port P...\n"
                   "  Makes preset N the active one: 1..16 or U01..U16 for user presets,\n"
                   "  F01..F04 for the factory presets.\n"},
    };
    return help;
}

} // namespace

// Fills parsed in one pass and stops at the first bad option with error set, leaving parsed partly
// filled. Example: {"--port=/dev/a", "get", "x.prs", "--port", "b"} gives command "get", operands
// {"x.prs"} and ports {"/dev/a", "b"}.
bool ParseToolArgs(const std::vector<std::string>& args, ToolArgs& parsed, std::string& error)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // An argument is an operand when options have ended, when it is empty or a lone "-", or
        // when it does not start with '-'. The first such argument is the command, even one that
        // follows "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (parsed.command.empty())
                parsed.command = arg;
            else
                parsed.operands.push_back(arg);
            continue;
        }
        std::string value;
        bool hasValue = false;
        const std::size_t eq = arg.find('=');
        // Only long options split at '=', so "--reply-wait=500" becomes the name "--reply-wait"
        // with the value "500". A short "-h=1" keeps its '=' in the name and ends as an unknown
        // option.
        if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        const bool takesValue = arg == "--port" || arg == "--reply-wait" || arg == "--trace" ||
                                arg == "--password-file";
        if (takesValue && !hasValue) {
            // A value-taking option in last place has nothing to take, so "get x --port" fails
            // with "--port needs a value".
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, so "--trace --json" names a trace
            // file called "--json".
            value = args[++i];
        } else if (!takesValue && hasValue) {
            error = arg + " takes no value";
            return false;
        }
        // "--" reaches this point as a two-character option without '='. From here every argument
        // is an operand, including ones that start with '-'.
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--json") {
            parsed.json = true;
        } else if (arg == "--password-file") {
            // An empty value, as from "--password-file=", is refused here because an empty
            // passwordFile means elsewhere that the password is to be asked for.
            if (value.empty()) {
                error = "--password-file needs a file name";
                return false;
            }
            parsed.passwordFile = value;
        } else if (arg == "--trace") {
            // An empty traceFile means no trace, so an empty name must not pass silently.
            if (value.empty()) {
                error = "--trace needs a file name";
                return false;
            }
            parsed.traceFile = value;
        } else if (arg == "--port") {
            AddPorts(value, parsed.ports);
        } else if (arg == "--reply-wait") {
            // Repeating the option keeps the last valid value; on a bad value parsing stops with
            // the error.
            if (!ParseWait(value, parsed.replyWaitMs)) {
                error = "--reply-wait takes milliseconds, 10..60000";
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

// The summary text lists the commands separately from Commands(), so a new command needs an entry
// in both.
std::string ProgramHelp()
{
    std::string text =
        "Usage: karaoke-dsp-tool [OPTIONS] COMMAND [ARGUMENTS]\n"
        "Preset files, unit files and units from the command line.\n"
        "\n"
        "Files:\n"
        "  show FILE             a preset or unit file in the user's terms\n"
        "  json FILE             the JSON form of a preset or unit file\n"
        "  from-json JSON OUT    a preset or unit file from its JSON form\n"
        "  diff A B              the parameters that differ between two files\n"
        "  check FILE            the editor's reading checks, with the reason\n"
        "\n"
        "Units (each takes one or more --port):\n"
        "  ports                 the serial ports present now, with their adapters\n"
        "  info                  type, version, lock state, active preset, names\n"
        "  get OUT.prs           the active preset to a preset file\n"
        "  put FILE.prs          a preset file to the active settings\n"
        "  backup OUT.unt        every saved user preset to a unit file\n"
        "  restore IN.unt        a unit file into the unit, read back and compared\n"
        "  store N NAME          the active settings as user preset N\n"
        "  recall N              make preset N active\n"
        "  lock                  lock the unit's parameters behind a password\n"
        "  unlock                unlock a locked unit with its password\n"
        "\n"
        "Options:\n"
        "  --port P              a serial port path or a name from `ports`; repeat it or\n"
        "                        give a comma list to work on several units at once\n"
        "  --json                machine-readable results\n"
        "  --password-file F     lock, unlock: the password is the first line of F; without\n"
        "                        it, it is asked for (echo off) on a terminal, else read\n"
        "                        from the first line of standard input\n"
        "  --reply-wait MS       wait this long for each reply (default 2000)\n"
        "  --trace FILE          every frame written and received, in the editor's\n"
        "                        session-trace lines led by the port, to FILE (replaced)\n"
        "  -h, --help            this text; COMMAND --help for one command\n"
        "\n"
        "Exit codes:\n"
        "  0  success; diff: the files are equal\n"
        "  1  diff: the files differ; check: the file is refused; a unit failed\n"
        "  2  usage error, or a file that cannot be read, is refused or cannot be written\n";
    return text;
}

// Looks the command up in Commands(); an unknown or empty command gives an empty string, so Usage
// prints only its error line. For "store" the text starts "Usage: karaoke-dsp-tool store N NAME
// --port P..." and ends with the exit-code line.
std::string CommandHelp(const std::string& command)
{
    const auto found = Commands().find(command);
    if (found == Commands().end())
        return std::string();
    return "Usage: karaoke-dsp-tool " + found->second +
           "\nExit codes: 0 success, 1 failure (see karaoke-dsp-tool --help), 2 usage or "
           "file error.\n";
}
