#pragma once

#include "model/PresetImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The byte formats of preset files (".prs": one preset file image and a line end) and
/// unit files (".unt": a magic and sixteen stored-preset records with line ends), and
/// their reading and writing. Dialogs are the window's; every outcome is a Result code
/// whose text the window shows.
namespace PresetFiles {

/// Outcome of a file operation. The window shows MessageText(result) unless it is empty.
enum class Result
{
    Ok,
    Cancelled,         //!< no file name was given; nothing to show
    UnitTypeUnmatched, //!< a preset file that is not exactly 193 bytes, cannot be opened,
                       //!< or holds a value out of range
    NotAllPresets,     //!< a unit file shorter than 3168 bytes, or one that cannot be opened
    NotMatchMachine,   //!< a unit file without the magic, or with a saved record out of range
    NotConnected,      //!< a unit file is to be read while no link is open
    ReadFailed,        //!< a file passed its length check but could not be read whole
    WriteFailed,       //!< the file could not be written; any earlier file is unchanged
};

/// The message box text of a result; empty for Ok and Cancelled.
const char* MessageText(Result result);
/// The whole message of a refused file: the text of its result, and on a second line the
/// reason, when there is one ("193 bytes expected, 192 found").
std::string MessageText(Result result, const std::string& reason);

constexpr std::size_t kPresetFileSize = Preset::kFileImageSize + 2; //!< 193
constexpr char kUnitMagic[] = "***KaraokeFile**";                   //!< no terminator in files
constexpr std::size_t kMagicSize = sizeof(kUnitMagic) - 1;          //!< 16
constexpr std::size_t kRecordStride = Preset::kSlotSize + 2;        //!< record and line end
/// Bytes a unit file needs to be accepted: the magic and sixteen 197-byte records.
constexpr std::size_t kUnitFileMinSize = kMagicSize + 16 * Preset::kSlotSize;
/// Bytes that hold all sixteen records when they are taken 199 bytes apart. A file
/// accepted with fewer lacks the end of its last record.
constexpr std::size_t kUnitRecordsEnd = kMagicSize + 15 * kRecordStride + Preset::kSlotSize;
/// Bytes of a unit file as written.
constexpr std::size_t kUnitFileSize = kMagicSize + 16 * kRecordStride;
/// Fill byte of an unsaved preset's record: the letter "d".
constexpr uint8_t kEmptyRecordByte = 0x64;

/// The chosen path with the extension of its file name replaced by ext (".prs"), or ext
/// appended when the file name has none; dots in folder names do not count. Empty when the
/// path names no file.
std::string WithExtension(const std::string& path, const std::string& ext);

/// The 193 bytes of a preset file: the image, then 0x0D 0x0A.
std::vector<uint8_t> BuildPresetFile(const PresetFileImage& image);
/// Takes the image out of preset file bytes; they must be exactly 193 bytes and every
/// field must be in its range (a file out of range is UnitTypeUnmatched too). The line end
/// is not examined. image is only changed on Ok; otherwise reason (when given) says why.
Result ParsePresetFile(const std::vector<uint8_t>& bytes, PresetFileImage& image,
                       std::string* reason = nullptr);
/// Reads a preset file as ParsePresetFile takes its bytes. Only a regular file is read,
/// and opening it never waits.
Result ReadPresetFile(const std::string& path, PresetFileImage& image,
                      std::string* reason = nullptr);
/// Writes image as a preset file at chosenPath with its extension made ".prs". On Ok,
/// writtenPath (when given) receives the path used.
Result WritePresetFile(const std::string& chosenPath, const PresetFileImage& image,
                       std::string* writtenPath = nullptr);

/// The 3200 bytes of a unit file: the magic, then for each user preset k its bank slot when
/// saved[k], else 197 letters "d", each followed by 0x0D 0x0A.
std::vector<uint8_t> BuildUnitFile(const PresetBank& bank, const SavedFlags& saved);
/// Takes sixteen records, 199 bytes apart after the magic, out of unit file bytes of any
/// length; bank is only changed on Ok, otherwise reason (when given) says why. A record
/// that the file cuts short is taken as an unsaved preset (197 letters "d"), so a truncated
/// preset is never written to the unit. Every saved record (status byte 255, the ones a
/// download writes into the unit) must hold a preset number 4..19 and only fields in
/// range, or the file is NotMatchMachine; unsaved records are never sent and may hold
/// anything.
Result ParseUnitFile(const std::vector<uint8_t>& bytes, PresetBank& bank,
                     std::string* reason = nullptr);
/// Reads a unit file of any size (no more than its records are read) as ParseUnitFile
/// does. Only a regular file is read, and opening it never waits.
Result ReadUnitFile(const std::string& path, PresetBank& bank, std::string* reason = nullptr);
/// Writes a unit file at chosenPath with its extension made ".unt".
Result WriteUnitFile(const std::string& chosenPath, const PresetBank& bank, const SavedFlags& saved,
                     std::string* writtenPath = nullptr);

/// Replaces path with bytes only once they are completely written and flushed to disk:
/// the bytes go to a new file beside it, which is then renamed over it. On failure the
/// earlier file, if any, is left as it was and WriteFailed is returned. Temporary files
/// that earlier saves into the same folder left behind when they were killed are removed
/// first: only files named as this function names them, and only when their writer is
/// gone or they are over a minute old, so a save still running elsewhere is left alone.
Result ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace PresetFiles
