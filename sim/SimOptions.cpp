/*
 * Parses karaoke-unit-sim's command line into SimOptions. ParseSimOptions handles the three bare
 * flags itself. Every other argument is split at its first '=', or takes the next argument as its
 * value, and that value goes to the option's entry in the setters table. Each setter writes into
 * the options and fills why, and the first one that returns false ends parsing with an error built
 * from the option, why and the value. A check that needs more than one option runs after the loop.
 */
#include "sim/SimOptions.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>

namespace {

constexpr std::size_t kMaxName = 64;
constexpr std::size_t kMaxVersion = 254; // what one frame can carry

// Succeeds only when the whole text is consumed: "12x", " 12" and "" fail. from_chars takes no
// leading '+', so "+5" fails too, while "-5" parses for signed types.
template <class T> bool parseNumber(const std::string& text, T& value)
{
    const char* end = text.data() + text.size();
    // from_chars reads "." as the decimal point whatever the locale.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The name becomes the last part of the registered path, so '/' is never accepted and "." and ".."
// are refused.
bool validName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxName || name == "." || name == "..")
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
            return false;
    return true;
}

using Setter = std::function<bool(SimOptions&, const std::string&, std::string&)>;

bool setProbability(double& target, const std::string& value, std::string& why)
{
    // Both ends are allowed, so "0" and "1" pass while "1.5" and "-0.1" fail.
    double p = 0;
    if (!parseNumber(value, p) || p < 0.0 || p > 1.0) {
        why = "takes a probability from 0 to 1";
        return false;
    }
    target = p;
    return true;
}

const std::map<std::string, Setter>& setters()
{
    // Built once, on the first call. A setter may store its value before checking it; a failed
    // parse returns no options at all, so nothing half-set escapes.
    static const std::map<std::string, Setter> table = {
        {"--name",
         [](SimOptions& o, const std::string& v, std::string& why) {
             o.name = v;
             why = "takes 1 to 64 letters, digits, '-', '_' or '.'";
             return validName(v);
         }},
        {"--address",
         [](SimOptions& o, const std::string& v, std::string& why) {
             // An int first, so "300" is caught by the range check instead of wrapping when cast
             // to uint8_t.
             int a = 0;
             why = "takes an address from 1 to 254";
             if (!parseNumber(v, a) || a < 1 || a > 254)
                 return false;
             o.unit.address = static_cast<uint8_t>(a);
             return true;
         }},
        {"--version",
         [](SimOptions& o, const std::string& v, std::string& why) {
             o.unit.version = v;
             why = "takes at most 254 characters";
             return v.size() <= kMaxVersion;
         }},
        {"--locked",
         [](SimOptions& o, const std::string& v, std::string& why) {
             why = "takes a password of 1 to 4 characters";
             if (v.empty() || v.size() > UnitSimulator::kPasswordSize)
                 return false;
             // The editor's password box turns letters into capitals, so only capitals
             // could ever be typed.
             o.unit.password = v;
             for (char& c : o.unit.password)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return true;
         }},
        {"--drop",
         [](SimOptions& o, const std::string& v, std::string& why) {
             return setProbability(o.faults.dropProbability, v, why);
         }},
        {"--corrupt",
         [](SimOptions& o, const std::string& v, std::string& why) {
             return setProbability(o.faults.corruptProbability, v, why);
         }},
        {"--corrupt-stored",
         [](SimOptions& o, const std::string& v, std::string& why) {
             why = "takes a user preset number 4..19 and an image byte 1..194, as N:B";
             // Split at the first colon: "7:12" gives preset 7 and byte 12. "7:" and ":12" fail on
             // an empty number, and "7:1:2" fails because "1:2" is not wholly a number.
             const std::size_t colon = v.find(':');
             int number = 0;
             int byte = 0;
             if (colon == std::string::npos || !parseNumber(v.substr(0, colon), number) ||
                 !parseNumber(v.substr(colon + 1), byte) || number < 4 || number > 19 || byte < 1 ||
                 byte > 194)
                 return false;
             o.unit.storedFaultPreset = number;
             o.unit.storedFaultByte = byte;
             return true;
         }},
        {"--silent-after",
         [](SimOptions& o, const std::string& v, std::string& why) {
             why = "takes a count of replies, 0 or more";
             return parseNumber(v, o.faults.silentAfter) && o.faults.silentAfter >= 0;
         }},
        {"--seed",
         [](SimOptions& o, const std::string& v, std::string& why) {
             why = "takes a number from 0 to 4294967295";
             // seedGiven follows the parse, so a seed that does not fit leaves it false and fails
             // the option.
             o.seedGiven = parseNumber(v, o.faults.seed);
             return o.seedGiven;
         }},
        {"--log",
         [](SimOptions& o, const std::string& v, std::string& why) {
             o.logPath = v;
             why = "takes a file name";
             return !v.empty();
         }},
    };
    return table;
}

} // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string* error)
{
    SimOptions options;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // i also moves inside the loop when the value is the next argument, so that argument is never
    // read as an option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        // The flags match only in bare form: "--instant=1" splits to "--instant", which has no
        // setter, and fails as an unknown option. --help does not stop parsing, so a bad option
        // after it still fails.
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--instant") {
            options.instant = true;
            continue;
        }
        if (option == "--damage-length") {
            options.faults.damageLength = true;
            continue;
        }
        std::optional<std::string> value;
        // Only the first '=' splits, so "--log=a=b" logs to "a=b", and "--log=" gives an empty
        // value for the setter to judge.
        if (const std::size_t eq = option.find('='); eq != std::string::npos) {
            value = option.substr(eq + 1);
            option.resize(eq);
        }
        const auto setter = setters().find(option);
        if (setter == setters().end())
            return fail("unknown option " + args[i]);
        if (!value) {
            // The next argument is taken whatever it looks like, so "--name --instant" names the
            // port "--instant".
            if (i + 1 >= args.size())
                return fail(option + " needs a value");
            value = args[++i];
        }
        std::string why;
        if (!setter->second(options, *value, why))
            return fail(option + " " + why + ", not \"" + *value + "\"");
    }
    // On its own it would change nothing, which is surely not what was meant.
    if (options.faults.damageLength && options.faults.corruptProbability <= 0.0)
        return fail("--damage-length needs --corrupt with a probability above 0");
    return options;
}

std::string SimUsage()
{
    // A raw string literal, so the text's line breaks and quotes come out exactly as written.
    return R"(Usage: karaoke-unit-sim [options]

A simulated karaoke DSP unit on a pseudo-terminal, for using the editor without
hardware. It registers its port in the per-user folder /tmp/karaoke-dsp-ports-<uid>/,
so the editor's COM window lists it, prints the registered port path on the first
line of its output, and serves until interrupted (Ctrl+C) or terminated, when it
removes the registration. Start it before the editor: the COM window reads the
ports when the editor starts.

Options:
  --name NAME          name of the registered port (default karaoke-unit-sim)
  --address N          the unit's address, 1..254 (default 1; the editor looks at 1)
  --version TEXT       type and version text the unit reports
                       (default "4RE VARIZIRO K470", the one the editor accepts)
  --locked PASSWORD    start with the parameters locked by this password of 1..4
                       characters (letters are taken as capitals)
  --instant            take requests and answer at once; by default the unit sees
                       each byte the editor writes only after its wire time at 9600
                       baud (8N1, about 1.04 ms per byte) and its replies leave at the
                       same speed, after a few milliseconds' thought
  --drop P             lose each reply with probability P (0..1)
  --corrupt P          flip one bit in each reply with probability P (0..1)
  --damage-length      with --corrupt, flip the bit in the reply's length byte (frame
                       byte 4) instead of anywhere, to test how the editor finds the
                       next frame; the same --seed hits the same replies either way
  --corrupt-stored N:B keep image byte B (1..194) of user preset number N (4..19)
                       with one bit flipped whenever that preset is stored, as a
                       failing memory cell would; the editor's read-back should see it
  --silent-after N     answer N requests, then never again
  --seed N             seed of the faults above, to repeat a run (default: random)
  --log FILE           append every frame in both directions to FILE, in hex,
                       with a timestamp
  --help               show this text
)";
}
