/*
 * Runs the unit commands on one or more serial ports at once. Run resolves the --port names to
 * paths, rejects duplicates, counts operands and opens the trace file. JobOf then turns the
 * command and its operands into one UnitJob, a function of a UnitSession and a UnitOutcome, which
 * RunOnUnits calls for each port. Each job fills the outcome's message and facts, whose values are
 * JSON text ready for PrintJson, and returns whether it succeeded. Operands, input files and
 * passwords are checked before any unit is touched.
 */
#include "cli/ToolCommands.h"

#include "cli/JsonText.h"
#include "cli/PasswordInput.h"
#include "link/PortDescriptions.h"
#include "model/PresetFields.h"
#include "cli/ToolFiles.h"
#include "cli/UnitRunner.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"
#include "model/Presetfiles.h"
#include "model/Scales.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace UnitCommands {

namespace {

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// A port path as given, or the present port whose file name is the given name.
std::optional<std::string> ResolvePort(const std::string& name, const SerialPortRoots& roots)
{
    // A name with a slash is taken as a path without checking that it exists. A bare name must
    // match the file name of a port present now, so "ttyUSB0" finds "/dev/ttyUSB0" when that is
    // listed.
    if (name.find('/') != std::string::npos)
        return name;
    for (const std::string& path : PresentSerialPorts(roots)) {
        if (BaseName(path) == name)
            return path;
    }
    return std::nullopt;
}

/// Where a unit's own file goes: the path itself for one unit, else the port's name added
/// before the extension, so that units never overwrite each other's files.
std::string PathForUnit(const std::string& path, const std::string& port, std::size_t units,
                        const std::string& ext)
{
    if (units == 1)
        return path;
    // Characters other than letters, digits, '-' and '_' in the port's file name become '_', so
    // "/dev/tty.usb1" gives the tag "tty_usb1". The tag goes before ext: with ext ".prs", a
    // withExt of "a.prs" becomes "a-tty_usb1.prs".
    std::string tag = BaseName(port);
    for (char& c : tag) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
            c = '_';
    }
    const std::string withExt = PresetFiles::WithExtension(path, ext);
    return withExt.substr(0, withExt.size() - ext.size()) + "-" + tag + ext;
}

/// Preset number of a user's "3", "U03", "u3" (user presets) or "F02" (factory);
/// -1 when it names none. Plain numbers and U name user presets 1..16 only.
int PresetNumberOf(const std::string& text, bool factoryAllowed)
{
    std::string digits = text;
    int base = Preset::kFirstUserPreset;
    int count = Preset::kUserPresets;
    if (!text.empty() && std::isalpha(static_cast<unsigned char>(text[0]))) {
        const char kind = char(std::toupper(static_cast<unsigned char>(text[0])));
        if (kind == 'F' && factoryAllowed) {
            base = 0;
            count = Preset::kFirstUserPreset;
        } else if (kind != 'U') {
            return -1;
        }
        digits = text.substr(1);
    }
    // "U03" and "3" both give kFirstUserPreset + 2. "F02" gives 1, but only when factoryAllowed is
    // set. "U00", "U", "X1" and "123" give -1.
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit((unsigned char)c); }))
        return -1;
    // At most two digits reach stoi, so it cannot overflow or throw.
    const int n = std::stoi(digits);
    return n >= 1 && n <= count ? base + n - 1 : -1;
}

// A name may contain spaces, but only printable ASCII, and at most kNameLength characters.
bool ValidName(const std::string& name)
{
    return !name.empty() && name.size() <= Preset::kNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Refuses the job when the session's identity says locked, with a message that points to the
// unlock command.
bool Unlocked(UnitSession& session, UnitOutcome& outcome)
{
    if (!session.identity().locked)
        return true;
    outcome.message = "the unit's parameters are locked (see karaoke-dsp-tool unlock)";
    return false;
}

// --- the jobs ----------------------------------------------------------------------------

bool Info(UnitSession& s, UnitOutcome& o)
{
    const UnitIdentity& id = s.identity();
    o.facts.push_back({"address", std::to_string(id.address)});
    o.facts.push_back({"version", JsonTree::Quote(id.version)});
    o.facts.push_back({"locked", id.locked ? "true" : "false"});
    // A locked unit reports only its identity, and the job succeeds without reading any preset.
    if (id.locked) {
        o.message = id.version + ", locked";
        return true;
    }
    SavedFlags saved{};
    int number = 0;
    PresetImage active{};
    // The editor's start-up chain, in its order: flags, number, names, active preset.
    if (!s.ReadSavedFlags(saved) || !s.ReadPresetNumber(number))
        return false;
    // names builds the JSON array by hand while details collects one text line per user preset, so
    // the text and JSON results show the same list.
    std::string names = "[";
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        std::string name;
        if (!s.ReadPresetName(k, name))
            return false;
        const bool isSaved = saved[std::size_t(k)];
        const std::string user = Scales::PresetNumberText(k + Preset::kFirstUserPreset);
        o.details.push_back(user + " " + Quoted(name) + (isSaved ? " saved" : ""));
        names += std::string(k ? ", " : "") + "{\"user\": " + JsonTree::Quote(user) +
                 ", \"name\": " + JsonTree::Quote(name) +
                 ", \"saved\": " + (isSaved ? "true" : "false") + "}";
    }
    if (!s.ReadActivePreset(active))
        return false;
    const std::string activeName = PresetFields::NameOf(active);
    // Fact values are JSON: strings go through Quote, while address, locked and presets are put
    // bare.
    o.facts.push_back({"activePreset", JsonTree::Quote(Scales::PresetNumberText(number))});
    o.facts.push_back({"activeName", JsonTree::Quote(activeName)});
    o.facts.push_back({"presets", names + "]"});
    o.message = id.version + ", unlocked, active " + Scales::PresetNumberText(number) + " " +
                Quoted(activeName);
    return true;
}

bool Recall(int number, UnitSession& s, UnitOutcome& o)
{
    PresetImage active{};
    int now = -1;
    if (!Unlocked(s, o) || !s.RecallPreset(number) || !s.ReadActivePreset(active) ||
        !s.ReadPresetNumber(now))
        return false;
    // The recall is checked by reading the preset number back; a unit that reports another number
    // fails the job even though the command was sent.
    if (now != number) {
        o.message =
            "the unit reports " + Scales::PresetNumberText(now) + " active after the recall";
        return false;
    }
    o.message =
        "recalled " + Scales::PresetNumberText(number) + " " + Quoted(PresetFields::NameOf(active));
    return true;
}

bool Store(int number, const std::string& name, UnitSession& s, UnitOutcome& o)
{
    // number is a preset number, so user is the 0-based index: the first user preset gives 0.
    const int user = number - Preset::kFirstUserPreset;
    std::string stored;
    if (!Unlocked(s, o) || !s.StorePreset(user, name) || !s.ReadPresetName(user, stored))
        return false;
    // The stored name is compared after padding with spaces to kNameLength: with 7-character
    // names, "ABC" must read back as "ABC" followed by four spaces.
    const std::string padded = name + std::string(Preset::kNameLength - name.size(), ' ');
    if (stored != padded) {
        o.message = "the unit names " + Scales::PresetNumberText(number) + " " + Quoted(stored) +
                    " after storing";
        return false;
    }
    o.message = "stored as " + Scales::PresetNumberText(number) + " " + Quoted(padded);
    return true;
}

bool Get(const std::string& path, UnitSession& s, UnitOutcome& o)
{
    PresetImage active{};
    if (!Unlocked(s, o) || !s.ReadActivePreset(active))
        return false;
    PresetFileImage image{};
    // The preset file image is the active image from byte 1 on, as many bytes as the file image
    // holds.
    std::copy(active.begin() + 1, active.begin() + 1 + long(image.size()), image.begin());
    std::string written;
    if (PresetFiles::WritePresetFile(path, image, &written) != PresetFiles::Result::Ok) {
        o.message = "cannot write " + path;
        return false;
    }
    // The message and the file fact use the path WritePresetFile reports in written, not the path
    // that was asked for.
    o.facts.push_back({"file", JsonTree::Quote(written)});
    o.message = "active preset " + Quoted(PresetFields::NameOf(active)) + " saved to " + written;
    return true;
}

bool Put(const PresetFileImage& image, UnitSession& s, UnitOutcome& o)
{
    PresetImage active{};
    if (!Unlocked(s, o) || !s.ApplyPresetFile(image) || !s.ReadActivePreset(active))
        return false;
    // The file image is turned into a full preset image and compared with what the unit reports
    // active; the message names only the first difference.
    const PresetImage wanted = PresetFields::FromFileImage(image);
    const auto differences = PresetFields::Compare(wanted, active, false);
    if (!differences.empty()) {
        o.message = "the active preset differs after applying: " + differences.front().what;
        return false;
    }
    o.message = "applied " + Quoted(PresetFields::NameOf(wanted)) + ", read back and identical";
    return true;
}

/// Collects ROM DATA into the editor's model, which writes the unit file from it.
class SilentOwner : public LUnitControlOwner
{
public:
    // The model here is only fed chunks, so any command it would send is dropped.
    void SendCommand(const LCmd&, bool) override {}
    uint8_t UnitAddress() const override { return 0; }
    bool IsUpdating() const override { return true; }
};

bool Backup(const std::string& path, UnitSession& s, UnitOutcome& o)
{
    SavedFlags saved{};
    if (!Unlocked(s, o) || !s.ReadSavedFlags(saved))
        return false;
    SilentOwner owner;
    LUnitControl model(owner);
    int count = 0;
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        if (!saved[std::size_t(k)])
            continue;
        const int number = k + Preset::kFirstUserPreset;
        // Only saved user presets are read, and each slot is marked saved before its chunks
        // arrive.
        model.SetSaved(k, true);
        // Each saved preset is selected, then its ROM_DATA chunks are fed to the model under its
        // preset number; any failed step ends the whole backup without writing a file.
        if (!s.SelectStoredPreset(number) ||
            !s.ReadChunks(ROM_DATA, [&](const std::vector<uint8_t>& payload) {
                model.ReceiveStoredChunk(number, payload);
            }))
            return false;
        ++count;
    }
    // With nothing saved, the job fails with the editor's own message and writes no file.
    if (count == 0) {
        o.message = "No Saving Preset Exist!!";
        return false;
    }
    std::string written;
    if (PresetFiles::WriteUnitFile(path, model.bank(), model.savedFlags(), &written) !=
        PresetFiles::Result::Ok) {
        o.message = "cannot write " + path;
        return false;
    }
    o.facts.push_back({"file", JsonTree::Quote(written)});
    o.facts.push_back({"presets", std::to_string(count)});
    o.message = std::to_string(count) + " saved presets to " + written;
    return true;
}

bool Restore(const PresetBank& bank, UnitSession& s, UnitOutcome& o)
{
    std::vector<int> written;
    SavedFlags saved{};
    // DownloadBank fills written with the 0-based indices of the records it wrote, and the
    // read-back below goes through those.
    if (!Unlocked(s, o) || !s.DownloadBank(bank, written) || !s.ReadSavedFlags(saved))
        return false;
    // Every user record's saved flag on the unit must match the file, saved or not, before any
    // contents are compared.
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const BankSlot& slot = bank[std::size_t(k)];
        const std::string user = Scales::PresetNumberText(k + Preset::kFirstUserPreset);
        if (saved[std::size_t(k)] != (slot[1] == Preset::kSavedStatus)) {
            o.message = user + " is " + (saved[std::size_t(k)] ? "" : "not ") +
                        "saved on the unit after the restore";
            return false;
        }
    }
    for (int k : written) {
        PresetImage image{};
        if (!s.ReadStoredPreset(k + Preset::kFirstUserPreset, image))
            return false;
        const BankSlot& slot = bank[std::size_t(k)];
        // The unit's image is compared with the slot from byte 1, where the image starts in a bank
        // slot.
        if (!std::equal(image.begin(), image.end(), slot.begin() + 1)) {
            o.message = Scales::PresetNumberText(k + Preset::kFirstUserPreset) +
                        " reads back different from the file";
            return false;
        }
    }
    o.facts.push_back({"presets", std::to_string(written.size())});
    o.message = std::to_string(written.size()) + " presets written, each read back identical";
    return true;
}

// Lock does not go through Unlocked, so a locked unit is passed straight to SetLock.
bool Lock(const std::string& password, UnitSession& s, UnitOutcome& o)
{
    if (!s.SetLock(password))
        return false;
    o.message = "locked";
    return true;
}

bool Unlock(const std::string& password, UnitSession& s, UnitOutcome& o)
{
    // An unlocked unit counts as success, and no password is sent.
    if (!s.identity().locked) {
        o.message = "not locked";
        return true;
    }
    if (!s.Unlock(password))
        return false;
    o.message = "unlocked";
    return true;
}

bool ValidPassword(const std::string& password)
{
    // Allows 1 to 4 characters from '!' to '~', so spaces and control characters are refused.
    // "AB1" passes; "A B" and "abcde" fail.
    return !password.empty() && password.size() <= 4 &&
           std::all_of(password.begin(), password.end(),
                       [](char c) { return c > 0x20 && c < 0x7F; });
}

// --- running -----------------------------------------------------------------------------

/// Creates or replaces the trace file; false with the reason when it cannot be written.
bool OpenTrace(const std::string& path, std::ofstream& file, std::string& why)
{
    // errno is cleared first so that a failure which sets no errno is not reported with an old
    // one.
    errno = 0;
    file.open(path, std::ios::out | std::ios::trunc);
    if (file.is_open())
        return true;
    why = "cannot write the trace to " + path + ": " +
          (errno ? std::strerror(errno) : "it cannot be opened");
    return false;
}

int Usage(std::ostream& err, const std::string& command, const std::string& why)
{
    err << "karaoke-dsp-tool: " << why << "\n" << CommandHelp(command);
    return kExitUsage;
}

/// Whether the command got its number of operands; why says what is wrong when not.
bool OperandsFit(const ToolArgs& args, std::string& why)
{
    // Operand counts for each command except ports, which Run handles before this.
    const std::map<std::string, std::size_t> arity = {{"info", 0},   {"get", 1},     {"put", 1},
                                                      {"backup", 1}, {"restore", 1}, {"store", 2},
                                                      {"recall", 1}, {"lock", 0},    {"unlock", 0}};
    const bool password = args.command == "lock" || args.command == "unlock";
    // --password-file is refused for every other command rather than ignored.
    if (!args.passwordFile.empty() && !password) {
        why = "--password-file is for lock and unlock only";
        return false;
    }
    if (args.operands.size() == arity.at(args.command))
        return true;
    // An operand given to lock or unlock is answered with where the password must come from
    // instead.
    why = password
              ? args.command + " takes no password on the command line: give --password-file F, or "
                               "type it when asked"
              : "wrong number of arguments";
    return false;
}

/// The password of lock and unlock from --password-file or the input, checked and ready
/// to send; nothing, with why, when there is none or it is not a valid password.
std::optional<std::string> PasswordOf(const ToolArgs& args, const ToolEnvironment& env,
                                      std::string& why)
{
    std::string password;
    // Without --password-file the password is read from inputFd, with the prompt written to
    // promptFd; either reader puts its own reason in why.
    const bool read =
        args.passwordFile.empty()
            ? PasswordInput::FromInput(env.inputFd, env.promptFd, "Password: ", password, why)
            : PasswordInput::FromFile(args.passwordFile, password, why);
    if (!read)
        return std::nullopt;
    if (!ValidPassword(password)) {
        why = "a password is 1 to 4 printable characters without spaces";
        return std::nullopt;
    }
    return password;
}

/// The job of a command, after its operands were counted; nothing when they are wrong
/// (why says how) or a file cannot be used (fileError is set).
std::optional<UnitJob> JobOf(const ToolArgs& args, const ToolEnvironment& env,
                             const std::vector<UnitPort>& ports, std::string& why, bool& fileError)
{
    const std::string& c = args.command;
    const std::vector<std::string>& ops = args.operands;
    if (c == "info")
        return UnitJob(Info);
    if (c == "lock" || c == "unlock") {
        // The password is read here, once for all ports and before any unit is connected; a bad
        // one stops the command as a usage error.
        const std::optional<std::string> password = PasswordOf(args, env, why);
        if (!password)
            return std::nullopt;
        if (c == "lock")
            return UnitJob(
                [p = *password](UnitSession& s, UnitOutcome& o) { return Lock(p, s, o); });
        return UnitJob([p = *password](UnitSession& s, UnitOutcome& o) { return Unlock(p, s, o); });
    }
    if (c == "get" || c == "backup") {
        const std::string ext = c == "get" ? ".prs" : ".unt";
        const std::string path = ops[0];
        const bool get = c == "get";
        const std::size_t units = ports.size();
        std::set<std::string> paths;
        // Every unit's file path is worked out up front. Two different ports with the same file
        // name, such as "/dev/a/x" and "/dev/b/x", give the same path and stop the command before
        // anything is written.
        for (const UnitPort& port : ports) {
            if (!paths.insert(PathForUnit(path, port.name, units, ext)).second) {
                why = "two ports would write the same file " +
                      PathForUnit(path, port.name, units, ext);
                return std::nullopt;
            }
        }
        // The job captures by value and works out its own path again from the outcome's port.
        return UnitJob([=](UnitSession& s, UnitOutcome& o) {
            const std::string own = PathForUnit(path, o.port, units, ext);
            return get ? Get(own, s, o) : Backup(own, s, o);
        });
    }
    if (c == "put" || c == "restore") {
        ToolFiles::Loaded file;
        std::string message;
        const bool put = c == "put";
        // The file is loaded and checked once, before any unit is touched, and the job's lambda
        // holds its own copy of it.
        if (ToolFiles::Load(ops[0], file, message) != ToolFiles::Failure::None ||
            file.kind != (put ? ToolFiles::Kind::Preset : ToolFiles::Kind::Unit)) {
            // A file that loads but is of the other kind has no message, so the reason becomes
            // "not a preset file" or "not a unit file".
            why = ops[0] + ": " +
                  (message.empty() ? std::string("not a ") + (put ? "preset file" : "unit file")
                                   : message);
            // fileError makes Run print the reason without the command's help, still with exit 2.
            fileError = true;
            return std::nullopt;
        }
        if (put)
            return UnitJob(
                [file](UnitSession& s, UnitOutcome& o) { return Put(file.preset, s, o); });
        return UnitJob([file](UnitSession& s, UnitOutcome& o) { return Restore(file.bank, s, o); });
    }
    // ops[0] exists because OperandsFit counted one or two operands for recall and store. Only
    // recall accepts factory presets.
    const int number = PresetNumberOf(ops[0], c == "recall");
    if (number < 0) {
        why = ops[0] + " names no " + (c == "recall" ? "preset" : "user preset");
        return std::nullopt;
    }
    if (c == "recall")
        return UnitJob([number](UnitSession& s, UnitOutcome& o) { return Recall(number, s, o); });
    const std::string name = ops[1];
    if (!ValidName(name)) {
        why = "a name is 1 to 7 printable characters";
        return std::nullopt;
    }
    return UnitJob(
        [number, name](UnitSession& s, UnitOutcome& o) { return Store(number, name, s, o); });
}

// Prints one line per unit with its details indented, then how many units succeeded.
void PrintText(const std::vector<UnitOutcome>& outcomes, std::ostream& out)
{
    int ok = 0;
    for (const UnitOutcome& o : outcomes) {
        out << o.port << ": " << (o.ok ? "OK " : "FAILED ") << o.message << "\n";
        for (const std::string& line : o.details)
            out << "  " << line << "\n";
        ok += o.ok ? 1 : 0;
    }
    out << ok << " of " << outcomes.size() << " units succeeded\n";
}

// Keys are dotted paths such as "units.0.port", one group per unit in outcome order. Fact values
// are put as given, which is why jobs store them as JSON text.
void PrintJson(const std::string& command, const std::vector<UnitOutcome>& outcomes,
               std::ostream& out)
{
    JsonTree tree;
    tree.put("command", JsonTree::Quote(command));
    int ok = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const UnitOutcome& o = outcomes[i];
        const std::string at = "units." + std::to_string(i) + ".";
        tree.put(at + "port", JsonTree::Quote(o.port));
        tree.put(at + "ok", o.ok ? "true" : "false");
        tree.put(at + "message", JsonTree::Quote(o.message));
        for (const auto& fact : o.facts)
            tree.put(at + fact.first, fact.second);
        ok += o.ok ? 1 : 0;
    }
    // With no outcomes there would be no units key, so an empty array is put explicitly.
    if (outcomes.empty())
        tree.put("units", "[]");
    tree.put("succeeded", std::to_string(ok));
    tree.put("failed", std::to_string(outcomes.size() - std::size_t(ok)));
    out << tree.text();
}

// Lists ports without connecting. A port with no known adapter gets null in JSON and nothing after
// its path in text.
int Ports(const ToolArgs& args, std::ostream& out, std::ostream& err, const ToolEnvironment& env)
{
    if (!args.operands.empty() || !args.ports.empty())
        return Usage(err, "ports", "ports takes no arguments");
    const std::vector<std::string> ports = PresentSerialPorts(env.roots);
    if (args.json) {
        std::string list = "[";
        for (std::size_t i = 0; i < ports.size(); ++i) {
            const std::string description = PortDescription(env.roots, ports[i]);
            list += std::string(i ? ", " : "") + "{\"path\": " + JsonTree::Quote(ports[i]) +
                    ", \"description\": " +
                    (description.empty() ? "null" : JsonTree::Quote(description)) + "}";
        }
        out << "{\"ports\": " << list << "]}\n";
        return kExitOk;
    }
    for (const std::string& port : ports) {
        const std::string description = PortDescription(env.roots, port);
        out << port << (description.empty() ? "" : "  " + description) << "\n";
    }
    return kExitOk;
}

} // namespace

bool Has(const std::string& command)
{
    for (const char* name : {"ports", "info", "get", "put", "backup", "restore", "store", "recall",
                             "lock", "unlock"}) {
        if (command == name)
            return true;
    }
    return false;
}

int Run(const ToolArgs& args, std::ostream& out, std::ostream& err, const ToolEnvironment& env)
{
    if (args.command == "ports")
        return Ports(args, out, err, env);
    if (args.ports.empty())
        return Usage(err, args.command, "no unit given: use --port");
    std::vector<UnitPort> ports;
    for (const std::string& name : args.ports) {
        const std::optional<std::string> path = ResolvePort(name, env.roots);
        if (!path)
            return Usage(err, args.command,
                         "no port named " + name + " (see karaoke-dsp-tool ports)");
        // Duplicates are found by resolved path, so a name and its path given together count as
        // the same port.
        for (const UnitPort& earlier : ports) {
            if (earlier.path == *path)
                return Usage(err, args.command, "port " + name + " is given twice");
        }
        ports.push_back({name, *path});
    }
    std::string why;
    if (!OperandsFit(args, why))
        return Usage(err, args.command, why);
    // The trace file is made before the password is asked for and before any unit is
    // touched, so a wrong path costs the user nothing.
    std::ofstream traceFile;
    if (!args.traceFile.empty() && !OpenTrace(args.traceFile, traceFile, why)) {
        err << "karaoke-dsp-tool: " << why << "\n";
        return kExitUsage;
    }
    bool fileError = false;
    const std::optional<UnitJob> job = JobOf(args, env, ports, why, fileError);
    if (!job) {
        if (fileError) {
            err << "karaoke-dsp-tool: " << why << "\n";
            return kExitUsage;
        }
        return Usage(err, args.command, why);
    }
    // Only a positive --reply-wait replaces the environment's wait; the default -1 keeps it.
    LinkTimings timings = env.timings;
    if (args.replyWaitMs > 0)
        timings.replyWaitMs = args.replyWaitMs;
    const std::vector<UnitOutcome> outcomes =
        RunOnUnits(ports, timings, *job, traceFile.is_open() ? &traceFile : nullptr);
    if (args.json)
        PrintJson(args.command, outcomes, out);
    else
        PrintText(outcomes, out);
    // Exit 1 when any unit failed, even if the others succeeded.
    const bool allOk =
        std::all_of(outcomes.begin(), outcomes.end(), [](const UnitOutcome& o) { return o.ok; });
    return allOk ? kExitOk : kExitFailed;
}

} // namespace UnitCommands
