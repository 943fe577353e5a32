#pragma once

#include "model/PresetImage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

/// One backup as the restore window lists it.
struct BackupEntry
{
    QString path;
    QString unit;      ///< the unit it was taken of (its port's name)
    QDateTime taken;   ///< local time the backup was written
    QStringList names; ///< "U03 VOCAL", one per preset the backup holds
};

/// The automatic backups of the unit's user presets: unit files in a folder of the user's
/// own data, named after the unit and the time they were taken, the newest kKeptPerUnit of
/// each unit kept. Nothing here talks to the unit.
class BackupFolder
{
public:
    static constexpr int kKeptPerUnit = 20;

    /// The usual place: "backups" in the program's folder of the user's data.
    static QString DefaultPath();
    /// The name under which backups of the unit on portPath are kept: the port's file name,
    /// with anything a file name should not hold made "-".
    static QString UnitKey(const QString& portPath);

    explicit BackupFolder(QString path = DefaultPath());

    QString path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    /// Whether destructive operations take a backup first; the user's choice.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Writes the saved presets of bank as a new backup of unit, then removes that unit's
    /// backups beyond the newest kKeptPerUnit. Returns the file written, or an empty string
    /// with the reason in error.
    QString write(const QString& unit, const PresetBank& bank, const SavedFlags& saved,
                  QString* error) const;
    /// Every readable backup in the folder, newest first.
    std::vector<BackupEntry> list() const;

private:
    void prune(const QString& unit) const;

    QString m_path;
    bool m_enabled = true;
};
