#include "model/Presetfiles.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace PresetFiles {

namespace {

const uint8_t kLineEnd[2] = {0x0D, 0x0A};

/// The start of a file and how long the whole file is.
struct Head
{
    bool opened = false;        //!< false: missing, not a regular file, or not readable
    std::uintmax_t size = 0;    //!< size of the whole file
    std::vector<uint8_t> bytes; //!< up to the requested number of bytes from the start
};

/// Reads no more than limit bytes, so a huge file chosen by mistake costs nothing; a
/// FIFO or device is refused rather than waited on.
Head readHead(const std::string& path, std::size_t limit)
{
    Head head;
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return head;
    head.size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in)
        return head;
    head.opened = true;
    const auto want = static_cast<std::size_t>(std::min<std::uintmax_t>(head.size, limit));
    head.bytes.resize(want);
    in.read(reinterpret_cast<char*>(head.bytes.data()), static_cast<std::streamsize>(want));
    head.bytes.resize(static_cast<std::size_t>(in.gcount()));
    return head;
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
    return "";
}

std::string WithExtension(const std::string& path, const std::string& ext)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (nameStart >= path.size())
        return {};
    // A leading dot starts a hidden file's name, not an extension.
    const std::size_t dot = path.find_last_of('.');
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

Result ParsePresetFile(const std::vector<uint8_t>& bytes, PresetFileImage& image)
{
    if (bytes.size() != kPresetFileSize)
        return Result::UnitTypeUnmatched;
    std::copy_n(bytes.begin(), image.size(), image.begin());
    return Result::Ok;
}

Result ReadPresetFile(const std::string& path, PresetFileImage& image)
{
    const Head head = readHead(path, kPresetFileSize);
    if (!head.opened || head.size != kPresetFileSize)
        return Result::UnitTypeUnmatched;
    if (head.bytes.size() != kPresetFileSize)
        return Result::ReadFailed;
    return ParsePresetFile(head.bytes, image);
}

Result WritePresetFile(const std::string& chosenPath, const PresetFileImage& image,
                       std::string* writtenPath)
{
    const std::string path = WithExtension(chosenPath, ".prs");
    if (path.empty())
        return Result::Cancelled;
    const Result result = ReplaceFile(path, BuildPresetFile(image));
    if (result == Result::Ok && writtenPath)
        *writtenPath = path;
    return result;
}

std::vector<uint8_t> BuildUnitFile(const PresetBank& bank, const SavedFlags& saved)
{
    static const BankSlot kEmpty = [] {
        BankSlot s;
        s.fill(kEmptyRecordByte);
        return s;
    }();
    std::vector<uint8_t> out;
    out.reserve(kUnitFileSize);
    append(out, reinterpret_cast<const uint8_t*>(kUnitMagic), kMagicSize);
    for (std::size_t k = 0; k < bank.size(); ++k) {
        const BankSlot& record = saved[k] ? bank[k] : kEmpty;
        append(out, record.data(), record.size());
        append(out, kLineEnd, sizeof kLineEnd);
    }
    return out;
}

Result ParseUnitFile(const std::vector<uint8_t>& bytes, PresetBank& bank)
{
    if (bytes.size() < kUnitFileMinSize)
        return Result::NotAllPresets;
    if (std::memcmp(bytes.data(), kUnitMagic, kMagicSize) != 0)
        return Result::NotMatchMachine;
    for (std::size_t k = 0; k < bank.size(); ++k) {
        const std::size_t start = kMagicSize + k * kRecordStride;
        if (start + Preset::kSlotSize <= bytes.size())
            std::copy_n(bytes.begin() + start, Preset::kSlotSize, bank[k].begin());
        else
            bank[k].fill(kEmptyRecordByte);
    }
    return Result::Ok;
}

Result ReadUnitFile(const std::string& path, PresetBank& bank)
{
    const Head head = readHead(path, kUnitRecordsEnd);
    if (!head.opened || head.size < kUnitFileMinSize)
        return Result::NotAllPresets;
    if (head.bytes.size() != std::min<std::uintmax_t>(head.size, kUnitRecordsEnd))
        return Result::ReadFailed;
    return ParseUnitFile(head.bytes, bank);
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
