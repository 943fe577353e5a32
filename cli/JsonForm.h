#pragma once

#include "cli/ToolFiles.h"

#include <cstdint>
#include <string>
#include <vector>

/// The JSON form of preset and unit files (docs/JSON-FORMAT.md): every parameter as its
/// device code under a readable name, and every other byte of the file kept, so that a
/// file turned into JSON and back is the same file byte for byte.
namespace JsonForm {

/// The form's version; a reader refuses any other.
constexpr int kVersion = 1;
constexpr char kPresetFormat[] = "karaoke-dsp-preset";
constexpr char kUnitFormat[] = "karaoke-dsp-unit";

/// The JSON text of a file that passed the editor's checks.
std::string ToJson(const ToolFiles::Loaded& file);

/// The file bytes a JSON text describes. They must pass the editor's reading checks too;
/// otherwise, or when the JSON is malformed, returns false with the reason in error.
bool FromJson(const std::string& json, ToolFiles::Loaded& file, std::string& error);

} // namespace JsonForm
