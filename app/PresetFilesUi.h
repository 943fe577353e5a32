#pragma once

#include "model/PresetImage.h"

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
void SavePresetFile(PresetHost& host);
/// Asks for a name and writes the model's bank as a unit file (extension ".unt", asking
/// before replacing another existing file as SavePresetFile does). Returns true when written.
bool WriteUnitFile(PresetHost& host);
/// Checks the link, asks for a unit file and reads its sixteen records into bank. Returns
/// false, with bank unchanged, when the link is closed, the dialog is cancelled or the file
/// is refused; the user has then been told why.
bool ReadUnitFile(PresetHost& host, PresetBank& bank);
