#pragma once

class BackupFolder;
class QSettings;
class QWidget;

/// Tools > Settings: the editor's own choices that are not on the main window, for now
/// whether the unit's presets are backed up before an operation replaces them. Modal; OK
/// (or Enter) keeps the choices, Cancel (or Escape) leaves them as they were.
void EditSettings(BackupFolder& backups, QWidget* parent);

/// Puts the remembered backup choice back; on by default.
void ReadBackupChoice(QSettings& settings, BackupFolder& backups);
/// Keeps the backup choice in settings.
void WriteBackupChoice(QSettings& settings, const BackupFolder& backups);
