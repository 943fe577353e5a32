/*
 * Reads a preset or unit file whole and runs the editor's parser for its kind over the bytes. Load
 * turns missing, oversized or short-read files into Unreadable, decides the kind with KindOf and
 * hands over to Check. Check keeps the bytes and the parsed image or bank, and on refusal turns
 * the editor's message box text into plain text.
 */
#include "cli/ToolFiles.h"

#include "model/FileHead.h"
#include "model/Presetfiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace ToolFiles {

namespace {

// The suffix is compared without regard to case, so "A.UNT" ends with ".unt".
bool EndsWith(const std::string& text, const std::string& end)
{
    if (text.size() < end.size())
        return false;
    return std::equal(end.rbegin(), end.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// The result's message box text without the spaces the boxes pad it with.
std::string Trimmed(std::string text)
{
    // Example: "  Bad file   \nreason" loses its outer spaces, then the spaces before the newline,
    // giving "Bad file\nreason".
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    text = text.substr(first, last - first + 1);
    // A second line (the reason) may follow the padded first line.
    const std::size_t newline = text.find('\n');
    if (newline != std::string::npos) {
        std::string head = text.substr(0, newline);
        head.erase(head.find_last_not_of(' ') + 1);
        text = head + text.substr(newline);
    }
    return text;
}

} // namespace

Kind KindOf(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const std::size_t magic = PresetFiles::kMagicSize;
    if (bytes.size() >= magic && std::memcmp(bytes.data(), PresetFiles::kUnitMagic, magic) == 0)
        return Kind::Unit;
    return EndsWith(path, ".unt") ? Kind::Unit : Kind::Preset;
}

const char* KindName(Kind kind)
{
    return kind == Kind::Unit ? "unit file" : "preset file";
}

bool Check(Kind kind, const std::vector<uint8_t>& bytes, Loaded& file, std::string& message)
{
    std::string reason;
    file.kind = kind;
    // kind and bytes are set even when the check fails, so file still holds what was read.
    file.bytes = bytes;
    const PresetFiles::Result result =
        kind == Kind::Unit ? PresetFiles::ParseUnitFile(bytes, file.bank, &reason)
                           : PresetFiles::ParsePresetFile(bytes, file.preset, &reason);
    if (result == PresetFiles::Result::Ok)
        return true;
    message = Trimmed(PresetFiles::MessageText(result, reason));
    return false;
}

Failure Load(const std::string& path, Loaded& file, std::string& message)
{
    const FileHead head = ReadFileHead(path, kMaxFileBytes + 1);
    if (!head.opened) {
        message = "cannot open: " + head.error;
        return Failure::Unreadable;
    }
    // A file over kMaxFileBytes is Unreadable rather than Refused, so check reports it on err with
    // exit 2.
    if (head.size > kMaxFileBytes) {
        message = "too large for a preset or unit file";
        return Failure::Unreadable;
    }
    // A read that got fewer bytes than the reported size is not checked at all.
    if (head.bytes.size() != head.size) {
        message = "cannot read the whole file";
        return Failure::Unreadable;
    }
    return Check(KindOf(path, head.bytes), head.bytes, file, message) ? Failure::None
                                                                      : Failure::Refused;
}

} // namespace ToolFiles
