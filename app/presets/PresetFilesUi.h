#pragma once

#include "model/PresetImage.h"
#include "model/Presetfiles.h"

#include <QString>

class PresetHost;

/// The window side of preset files and unit files: the dialogs, the messages and what the
/// main window does with a file once it is read.

/// File > Open: asks for a preset file, applies it to the model (which sends every
/// parameter to the unit) and refreshes the window. A file of the wrong size or with a
/// value out of range is refused with a message that says why; nothing is sent or stored.
void OpenPresetFile(PresetHost& host);
/// File > Save: asks for a name and writes the shown preset as a preset file, under the
/// name with its extension made ".prs". When that is not the name typed and the file
/// exists, asks before replacing it.
/// Returns true when the file was written.
bool SavePresetFile(PresetHost& host);
/// Asks for a name and writes the model's bank as a unit file (extension ".unt", asking
/// before replacing another existing file as SavePresetFile does). Returns Ok with the path
/// written in written (when given), Cancelled, or the failure the user has been shown.
PresetFiles::Result WriteUnitFile(PresetHost& host, QString* written = nullptr);
/// Checks the link, asks for a unit file and reads its sixteen records into bank. Returns
/// false, with bank unchanged, when the link is closed, the dialog is cancelled or the file
/// is refused; the user has then been told why.
/// path (when given) receives the file's path.
bool ReadUnitFile(PresetHost& host, PresetBank& bank, QString* path = nullptr);
/// The message of a file operation's result as the window shows it: in the chosen language,
/// with the reason (left as the file code words it) on a second line; empty for success.
QString ShownFileMessage(PresetFiles::Result result, const std::string& reason = {});
