/*
 * Turns preset images and banks into the bytes of .prs and .unt files and back, and reads and
 * writes those files. The Read functions check what ReadFileHead reports (opened, size, bytes
 * read, error) before they pass the bytes to the matching Parse function. Parse checks the size,
 * then each record with PresetChecks, and copies into the caller's image or bank only when every
 * check passes. Writing builds the bytes and hands them to ReplaceFile. Each failure returns a
 * Result and, when the caller passes a string, a reason.
 */
#include "model/Presetfiles.h"

#include "model/FileHead.h"
#include "model/PresetChecks.h"
#include "model/Scales.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace PresetFiles {

namespace {

// Carriage return and line feed; they end each preset file and each unit-file record.
const uint8_t kLineEnd[2] = {0x0D, 0x0A};

// Callers pass null when they want no reason, so every reason goes through this check.
void setReason(std::string* reason, std::string text)
{
    if (reason)
        *reason = std::move(text);
}

/// "193 bytes expected, 192 found".
std::string sizeReason(const std::string& expected, std::uint64_t found)
{
    return expected + " bytes expected, " + std::to_string(found) + " found";
}

const std::string kPresetSizeText = std::to_string(kPresetFileSize);
const std::string kUnitSizeText = "At least " + std::to_string(kUnitFileMinSize);

/// Why fewer bytes than the file's size could be read: the error, or the file shrank.
std::string shortReadReason(const FileHead& head)
{
    // An error reported by ReadFileHead takes precedence over the byte counts.
    if (!head.error.empty())
        return head.error;
    return "Only " + std::to_string(head.bytes.size()) + " of " + std::to_string(head.size) +
           " bytes could be read";
}

void append(std::vector<uint8_t>& out, const uint8_t* bytes, std::size_t count)
{
    out.insert(out.end(), bytes, bytes + count);
}

} // namespace

const char* MessageText(Result result)
{
    switch (result) {
    case Result::Ok:
    case Result::Cancelled:
        return "";
    case Result::UnitTypeUnmatched:
        return " The unit type is unmatched!! ";
    case Result::NotAllPresets:
        return " The file can not be loaded all presets !! ";
    case Result::NotMatchMachine:
        return " The file not match the machine !! ";
    case Result::NotConnected:
        return "You Must Connect First !!";
    case Result::ReadFailed:
        return " The file can not be read !! ";
    case Result::WriteFailed:
        return " The file can not be written !! ";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::string MessageText(Result result, const std::string& reason)
{
    std::string text = MessageText(result);
    // A reason is dropped when the result has no text, so Ok and Cancelled never show one.
    if (!text.empty() && !reason.empty())
        text += "\n" + reason;
    return text;
}

std::string WithExtension(const std::string& path, const std::string& ext)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // An empty path, or one ending in a slash, names no file and gives an empty result.
    if (nameStart >= path.size())
        return {};
    // A leading dot starts a hidden file's name, not an extension.
    const std::size_t dot = path.find_last_of('.');
    // Example: in "/a.b/c" the last dot is at 3, before nameStart 5, so the result is
    // "/a.b/c.prs". "x.txt" gives "x.prs", and ".hidden" gives ".hidden.prs".
    if (dot != std::string::npos && dot > nameStart)
        return path.substr(0, dot) + ext;
    return path + ext;
}

std::vector<uint8_t> BuildPresetFile(const PresetFileImage& image)
{
    std::vector<uint8_t> out;
    out.reserve(kPresetFileSize);
    append(out, image.data(), image.size());
    append(out, kLineEnd, sizeof kLineEnd);
    return out;
}

Result ParsePresetFile(const std::vector<uint8_t>& bytes, PresetFileImage& image,
                       std::string* reason)
{
    if (bytes.size() != kPresetFileSize) {
        setReason(reason, sizeReason(kPresetSizeText, bytes.size()));
        return Result::UnitTypeUnmatched;
    }
    PresetFileImage read;
    // Copies into a local so image stays untouched if the check below fails; the two line-end
    // bytes are left out.
    std::copy_n(bytes.begin(), read.size(), read.begin());
    if (const auto bad = PresetChecks::FirstBadField(read)) {
        setReason(reason, PresetChecks::Describe(*bad));
        return Result::UnitTypeUnmatched;
    }
    image = read;
    return Result::Ok;
}

Result ReadPresetFile(const std::string& path, PresetFileImage& image, std::string* reason)
{
    const FileHead head = ReadFileHead(path, kPresetFileSize);
    // A file that cannot be opened counts as UnitTypeUnmatched; ReadFailed is kept for a file of
    // the right size that yields fewer bytes.
    if (!head.opened) {
        setReason(reason, head.error);
        return Result::UnitTypeUnmatched;
    }
    if (head.size != kPresetFileSize) {
        setReason(reason, sizeReason(kPresetSizeText, head.size));
        return Result::UnitTypeUnmatched;
    }
    if (head.bytes.size() != kPresetFileSize) {
        setReason(reason, shortReadReason(head));
        return Result::ReadFailed;
    }
    return ParsePresetFile(head.bytes, image, reason);
}

Result WritePresetFile(const std::string& chosenPath, const PresetFileImage& image,
                       std::string* writtenPath)
{
    const std::string path = WithExtension(chosenPath, ".prs");
    // An empty path from WithExtension means no file was named, so nothing is written.
    if (path.empty())
        return Result::Cancelled;
    const Result result = ReplaceFile(path, BuildPresetFile(image));
    if (result == Result::Ok && writtenPath)
        *writtenPath = path;
    return result;
}

std::vector<uint8_t> BuildUnitFile(const PresetBank& bank, const SavedFlags& saved)
{
    // Built once: 197 bytes of kEmptyRecordByte, written in place of every slot whose saved flag
    // is false.
    static const BankSlot kEmpty = [] {
        BankSlot s;
        s.fill(kEmptyRecordByte);
        return s;
    }();
    std::vector<uint8_t> out;
    out.reserve(kUnitFileSize);
    append(out, reinterpret_cast<const uint8_t*>(kUnitMagic), kMagicSize);
    // Each of the 16 slots takes 197 + 2 bytes, so the file is 16 + 16 × 199 = 3200 bytes.
    for (std::size_t k = 0; k < bank.size(); ++k) {
        const BankSlot& record = saved[k] ? bank[k] : kEmpty;
        append(out, record.data(), record.size());
        append(out, kLineEnd, sizeof kLineEnd);
    }
    return out;
}

Result ParseUnitFile(const std::vector<uint8_t>& bytes, PresetBank& bank, std::string* reason)
{
    // The minimum is 16 + 16 × 197 = 3168, fewer than the 3198 that all records need at their
    // 199-byte stride.
    if (bytes.size() < kUnitFileMinSize) {
        setReason(reason, sizeReason(kUnitSizeText, bytes.size()));
        return Result::NotAllPresets;
    }
    if (std::memcmp(bytes.data(), kUnitMagic, kMagicSize) != 0) {
        setReason(reason, std::string("The file does not begin with ") + kUnitMagic);
        return Result::NotMatchMachine;
    }
    PresetBank read;
    for (std::size_t k = 0; k < read.size(); ++k) {
        // Example: slot 15 starts at 16 + 15 × 199 = 3001 and ends at 3198. In a 3168-byte file it
        // is filled with "d", while slots 0..14 still fit.
        const std::size_t start = kMagicSize + k * kRecordStride;
        if (start + Preset::kSlotSize <= bytes.size())
            std::copy_n(bytes.begin() + start, Preset::kSlotSize, read[k].begin());
        else
            read[k].fill(kEmptyRecordByte);
        if (const auto bad = PresetChecks::FirstBadField(read[k])) {
            // Slot k is named as preset number k + 4, and the first failing record stops the
            // parse.
            const int number = static_cast<int>(k) + Preset::kFirstUserPreset;
            setReason(reason,
                      Scales::PresetNumberText(number) + " " + PresetChecks::Describe(*bad));
            return Result::NotMatchMachine;
        }
    }
    bank = read;
    return Result::Ok;
}

Result ReadUnitFile(const std::string& path, PresetBank& bank, std::string* reason)
{
    const FileHead head = ReadFileHead(path, kUnitRecordsEnd);
    if (!head.opened) {
        setReason(reason, head.error);
        return Result::NotAllPresets;
    }
    if (head.size < kUnitFileMinSize) {
        setReason(reason, sizeReason(kUnitSizeText, head.size));
        return Result::NotAllPresets;
    }
    // A file over 3198 bytes needs only its first 3198 read, and a 3168-byte file needs all 3168;
    // any fewer means the read stopped short.
    if (head.bytes.size() != std::min<std::uint64_t>(head.size, kUnitRecordsEnd)) {
        setReason(reason, shortReadReason(head));
        return Result::ReadFailed;
    }
    return ParseUnitFile(head.bytes, bank, reason);
}

Result WriteUnitFile(const std::string& chosenPath, const PresetBank& bank, const SavedFlags& saved,
                     std::string* writtenPath)
{
    const std::string path = WithExtension(chosenPath, ".unt");
    if (path.empty())
        return Result::Cancelled;
    const Result result = ReplaceFile(path, BuildUnitFile(bank, saved));
    if (result == Result::Ok && writtenPath)
        *writtenPath = path;
    return result;
}

} // namespace PresetFiles
