/*
 * Runs the five file commands on preset and unit files without touching any unit. Run checks the
 * operand count, then dispatches. Every command loads through ToolFiles::Load, so the editor's
 * checks decide what is accepted. Exit codes follow ToolExit: 2 when a file cannot be read or
 * written, or when a command other than check gets a refused file; 1 when diff finds differences
 * or check refuses; 0 otherwise. Unit files are walked record by record over the user presets.
 */
#include "cli/ToolCommands.h"

#include "cli/JsonForm.h"
#include "model/PresetFields.h"
#include "cli/ToolFiles.h"
#include "model/Presetfiles.h"
#include "model/Scales.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

namespace FileCommands {

namespace {

using ToolFiles::Loaded;

int Usage(std::ostream& err, const std::string& command)
{
    err << "karaoke-dsp-tool: wrong arguments\n" << CommandHelp(command);
    return kExitUsage;
}

// Writes the reason to err after the path on any failure, unreadable or refused alike, so callers
// only choose the exit code.
bool LoadOrSay(const std::string& path, Loaded& file, std::ostream& err)
{
    std::string message;
    if (ToolFiles::Load(path, file, message) == ToolFiles::Failure::None)
        return true;
    err << "karaoke-dsp-tool: " << path << ": " << message << "\n";
    return false;
}

bool IsSaved(const BankSlot& slot)
{
    return slot[1] == Preset::kSavedStatus;
}

// A slot holds the preset image from byte 1 on, the same byte IsSaved reads, so the saved status
// is the image's first byte.
PresetImage ImageOf(const BankSlot& slot)
{
    PresetImage image{};
    std::copy(slot.begin() + 1, slot.begin() + 1 + long(image.size()), image.begin());
    return image;
}

// Turns a 0-based user record index into that preset's number text; k of 0 is the first user
// preset.
std::string UserText(int k)
{
    return Scales::PresetNumberText(k + Preset::kFirstUserPreset);
}

// A preset file is shown as one preset. A unit file lists every user record and gives fields only
// for the saved ones. Describe gets false for a preset file's image and true for a unit record.
int Show(const std::string& path, std::ostream& out, std::ostream& err)
{
    Loaded file;
    if (!LoadOrSay(path, file, err))
        return kExitUsage;
    if (file.kind == ToolFiles::Kind::Preset) {
        out << "Preset file " << path << "\n"
            << PresetFields::Describe(PresetFields::FromFileImage(file.preset), false);
        return kExitOk;
    }
    out << "Unit file " << path << "\n";
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const BankSlot& slot = file.bank[std::size_t(k)];
        if (!IsSaved(slot)) {
            out << "\n" << UserText(k) << ": not saved\n";
            continue;
        }
        out << "\n" << UserText(k) << ": saved\n" << PresetFields::Describe(ImageOf(slot), true);
    }
    return kExitOk;
}

int Json(const std::string& path, std::ostream& out, std::ostream& err)
{
    Loaded file;
    if (!LoadOrSay(path, file, err))
        return kExitUsage;
    out << JsonForm::ToJson(file);
    return kExitOk;
}

// "-" reads all of standard input; a file is read whole in binary. An empty file or input still
// counts as read, and FromJson then decides on the empty text.
bool ReadText(const std::string& path, std::string& text)
{
    if (path == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// OUT is written only after JsonForm::FromJson has accepted the text and filled file.bytes, so a
// rejected JSON leaves an existing OUT as it was.
int FromJson(const std::string& jsonPath, const std::string& outPath, std::ostream& out,
             std::ostream& err)
{
    std::string text;
    if (!ReadText(jsonPath, text)) {
        err << "karaoke-dsp-tool: cannot read " << jsonPath << "\n";
        return kExitUsage;
    }
    Loaded file;
    std::string error;
    if (!JsonForm::FromJson(text, file, error)) {
        err << "karaoke-dsp-tool: " << jsonPath << ": " << error << "\n";
        return kExitUsage;
    }
    if (PresetFiles::ReplaceFile(outPath, file.bytes) != PresetFiles::Result::Ok) {
        err << "karaoke-dsp-tool: cannot write " << outPath << "\n";
        return kExitUsage;
    }
    out << "wrote " << ToolFiles::KindName(file.kind) << " " << outPath << "\n";
    return kExitOk;
}

void PrintDifferences(const std::string& where, const std::vector<PresetFields::Difference>& list,
                      std::ostream& out)
{
    for (const PresetFields::Difference& d : list)
        out << where << d.what << ": " << d.a << " -> " << d.b << "\n";
}

/// The differences of two unit files, record by record; returns how many lines it wrote.
int DiffUnits(const Loaded& a, const Loaded& b, std::ostream& out)
{
    int lines = 0;
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const BankSlot& sa = a.bank[std::size_t(k)];
        const BankSlot& sb = b.bank[std::size_t(k)];
        // A record saved in one file and not the other counts as one line without comparing
        // fields; two unsaved records are not compared at all.
        if (IsSaved(sa) != IsSaved(sb)) {
            out << UserText(k) << ": " << (IsSaved(sa) ? "saved" : "not saved") << " -> "
                << (IsSaved(sb) ? "saved" : "not saved") << "\n";
            ++lines;
        } else if (IsSaved(sa)) {
            const auto list = PresetFields::Compare(ImageOf(sa), ImageOf(sb), true);
            PrintDifferences(UserText(k) + " ", list, out);
            lines += int(list.size());
        }
    }
    return lines;
}

int Diff(const std::string& pathA, const std::string& pathB, std::ostream& out, std::ostream& err)
{
    Loaded a;
    Loaded b;
    if (!LoadOrSay(pathA, a, err) || !LoadOrSay(pathB, b, err))
        return kExitUsage;
    if (a.kind != b.kind) {
        err << "karaoke-dsp-tool: " << pathA << " is a " << ToolFiles::KindName(a.kind) << ", "
            << pathB << " a " << ToolFiles::KindName(b.kind) << "\n";
        return kExitUsage;
    }
    int lines = 0;
    if (a.kind == ToolFiles::Kind::Unit) {
        lines = DiffUnits(a, b, out);
    } else {
        const auto list = PresetFields::Compare(PresetFields::FromFileImage(a.preset),
                                                PresetFields::FromFileImage(b.preset), false);
        PrintDifferences("", list, out);
        lines = int(list.size());
    }
    // The exit code comes from the count of lines written: no lines means the files are equal,
    // exit 0.
    return lines > 0 ? kExitFailed : kExitOk;
}

int Check(const std::string& path, std::ostream& out, std::ostream& err)
{
    Loaded file;
    std::string message;
    // Unlike the other commands, check treats a refused file as its result, reported on out with
    // exit 1; only an unreadable file is an error on err with exit 2.
    switch (ToolFiles::Load(path, file, message)) {
    case ToolFiles::Failure::None:
        out << path << ": accepted as a " << ToolFiles::KindName(file.kind) << "\n";
        return kExitOk;
    case ToolFiles::Failure::Refused:
        // KindOf gives the kind the file was checked as, so a ".unt" name without the magic is
        // reported as refused as a unit file.
        out << path << ": refused as a " << ToolFiles::KindName(ToolFiles::KindOf(path, file.bytes))
            << ": " << message << "\n";
        return kExitFailed;
    case ToolFiles::Failure::Unreadable:
        break;
    }
    err << "karaoke-dsp-tool: " << path << ": " << message << "\n";
    return kExitUsage;
}

} // namespace

bool Has(const std::string& command)
{
    static const std::set<std::string> names = {"show", "json", "from-json", "diff", "check"};
    return names.count(command) > 0;
}

int Run(const ToolArgs& args, std::ostream& out, std::ostream& err)
{
    const std::vector<std::string>& ops = args.operands;
    const std::string& command = args.command;
    // from-json and diff take two operands and the others one; any --port is a usage error because
    // these commands touch no unit.
    const std::size_t wanted = command == "from-json" || command == "diff" ? 2 : 1;
    if (ops.size() != wanted || !args.ports.empty())
        return Usage(err, command);
    if (command == "show")
        return Show(ops[0], out, err);
    if (command == "json")
        return Json(ops[0], out, err);
    if (command == "from-json")
        return FromJson(ops[0], ops[1], out, err);
    if (command == "diff")
        return Diff(ops[0], ops[1], out, err);
    return Check(ops[0], out, err);
}

} // namespace FileCommands
