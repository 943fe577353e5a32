#pragma once

#include <QString>
#include <functional>

class PresetHost;

/// The preset operations of the main window on the unit. Each sets the pending operation
/// first, so the ACK it causes runs the right follow-up.

/// Makes preset number 0..19 the unit's active preset; the ACK's follow-up reads it back.
void RecallPreset(PresetHost& host, int presetNumber);
/// Names the unit's active settings and stores them as user preset 0..15; name is the
/// seven-character name as the unit will keep it. Off-line nothing changes.
void StorePresetNamed(PresetHost& host, int userIndex, const QString& name);
/// Runs store, which stores into user preset userIndex: at once when the preset holds
/// nothing (or off-line); over a saved preset only when the user agrees, and after a backup.
void ConfirmedStore(PresetHost& host, int userIndex, std::function<void()> store);
/// Asks, then (after a backup) resets the unit to its factory presets; the ACK's follow-up reloads
/// the saved flags, names and active preset.
void FactoryDefault(PresetHost& host);
