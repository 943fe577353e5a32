#pragma once

#include <QString>

class BackupFolder;
class QWidget;

/// File > Restore Backup: lists the backups of the folder, newest first (unit, when it was
/// taken, the presets it holds) and returns the path of the one the user chooses to
/// restore (Restore, Enter or a double click), or an empty string.
QString ChooseBackup(const BackupFolder& backups, QWidget* parent);
