#pragma once

#include <QString>
#include <cstdint>
#include <vector>

/// Texts of the preset lists and the preset strip. A row reads "     U03=  VOC    ":
/// five spaces, the preset label, "=", two spaces and a name of exactly seven characters.
namespace PresetNames {

constexpr int kNameLength = 7;
constexpr int kRowLength = 18;
constexpr int kNameStart = kRowLength - kNameLength; //!< first character of the name field
constexpr int kPresetCount = 20;
constexpr int kUserCount = 16;
constexpr int kFirstUser = 4;

/// "F01".."F04" for preset numbers 0..3, "U01".."U16" for 4..19.
QString Label(int presetNumber);
/// name cut or padded with spaces to exactly seven characters.
QString Padded(const QString& name);
/// A typed name as the unit can keep it: every character outside printable ASCII becomes
/// "?", then the text is cut or padded to seven characters. The unit takes one byte per
/// character, so anything else would arrive as broken bytes.
QString FromTyped(const QString& typed);
/// The name of a PRESET NAME reply (index, then seven bytes); zero bytes read as spaces
/// and other bytes outside printable ASCII as "?". Missing bytes read as spaces.
QString FromReply(const std::vector<uint8_t>& payload);
/// The full row text of a preset number and a name.
QString RowText(int presetNumber, const QString& name);
/// The seven-character name field of a row text.
QString NameOfRow(const QString& row);
/// A name as the preset strip, both lists and the name window show it: its first seven
/// characters without trailing spaces, carriage returns or zero bytes, zero bytes inside it
/// read as spaces and any other character outside printable ASCII as "?". One form
/// everywhere, so a name reads the same wherever the user meets it.
QString Shown(const QString& name);
/// Shown, under the name the preset operations call it by.
inline QString Trimmed(const QString& name)
{
    return Shown(name);
}
/// "1 preset", "2 presets".
QString Count(int presets);
/// The Latin-1 bytes of a seven-character name, for the model.
std::string Bytes(const QString& name);

} // namespace PresetNames
