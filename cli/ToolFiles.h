#pragma once

#include "model/PresetImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Preset and unit files as the tool reads them: the whole file's bytes, kept for exact
/// round trips, and what the editor's reading checks made of them.
namespace ToolFiles {

/// Which of the two formats a file is.
enum class Kind
{
    Preset,
    Unit
};

/// Files larger than this are refused unread: neither format comes near it.
constexpr std::size_t kMaxFileBytes = 1 << 20;

/// A file that passed the editor's checks.
struct Loaded
{
    Kind kind = Kind::Preset;
    std::vector<uint8_t> bytes; //!< the whole file
    PresetFileImage preset{};   //!< a preset file's image
    PresetBank bank{};          //!< a unit file's sixteen records
};

/// Why a file could not be loaded.
enum class Failure
{
    None,
    Unreadable, //!< missing, not a regular file, too large or not readable
    Refused,    //!< read, but the editor's checks refuse it
};

/// A unit file starts with the magic; without it, a name ending in ".unt" still makes it
/// one (so that it is refused as a unit file), and anything else is a preset file.
Kind KindOf(const std::string& path, const std::vector<uint8_t>& bytes);
/// "preset file" or "unit file".
const char* KindName(Kind kind);

/// Reads and checks path. On failure returns it with the reason in message: the editor's
/// own message and, on a second line, which field or length is wrong.
Failure Load(const std::string& path, Loaded& file, std::string& message);

/// Checks bytes of the given kind as the editor reads them; on failure message says why.
bool Check(Kind kind, const std::vector<uint8_t>& bytes, Loaded& file, std::string& message);

} // namespace ToolFiles
