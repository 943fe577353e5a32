/*
 * Keeps timestamped backup files of a unit's user presets in one folder and lists them. write
 * builds each file name from the unit key and the current time, writes the file through
 * PresetFiles, then calls prune to trim that unit's backups. Both list and prune take the unit and
 * time from the file name alone through splitName, so both ignore files whose names do not parse.
 */
#include "app/presets/BackupFolder.h"

#include "app/common/PresetNames.h"
#include "model/Presetfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Millisecond precision keeps backups taken a moment apart distinct, and the format holds no
// underscore, which splitName relies on.
const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString kExtension = QStringLiteral(".unt");

// "<unit>_<stamp>.unt"; the stamp holds no "_", so the last one divides them.
QString fileNameOf(const QString& unit, const QDateTime& when)
{
    return unit + QLatin1Char('_') + when.toString(kStampFormat) + kExtension;
}

// Reverses fileNameOf. For "a_b_<stamp>.unt" the last underscore gives unit "a_b", and a name with
// no underscore or a leading one is rejected.
bool splitName(const QString& fileName, QString& unit, QDateTime& when)
{
    if (!fileName.endsWith(kExtension))
        return false;
    const QString base = fileName.chopped(kExtension.size());
    const int cut = base.lastIndexOf(QLatin1Char('_'));
    if (cut <= 0)
        return false;
    unit = base.left(cut);
    // Only a stamp that parses back in kStampFormat is accepted. When this returns false, unit has
    // still been overwritten.
    when = QDateTime::fromString(base.mid(cut + 1), kStampFormat);
    return when.isValid();
}

QStringList namesOf(const PresetBank& bank)
{
    QStringList names;
    // Only slots whose second byte equals kSavedStatus are listed. Each name is kNameLength
    // Latin-1 bytes from offset 2, and its label counts presets from kFirstUserPreset.
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const BankSlot& slot = bank[std::size_t(k)];
        if (slot[1] != Preset::kSavedStatus)
            continue;
        const QString name = QString::fromLatin1(reinterpret_cast<const char*>(slot.data() + 2),
                                                 PresetNames::kNameLength);
        names << PresetNames::Label(k + Preset::kFirstUserPreset) + QLatin1Char(' ') +
                     PresetNames::Shown(name);
    }
    return names;
}

} // namespace

QString BackupFolder::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/backups");
}

QString BackupFolder::UnitKey(const QString& portPath)
{
    QString key = QFileInfo(portPath).fileName();
    // For example, "/dev/ttyUSB0" stays "ttyUSB0", "COM 3" becomes "COM-3", and ".x" becomes
    // "unit-.x". Underscores become "-", so a key never holds the separator that fileNameOf adds.
    key.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.+-]")), QStringLiteral("-"));
    // A hidden or empty name would make a backup easy to miss or impossible to name.
    if (key.isEmpty())
        return QStringLiteral("unit");
    return key.startsWith(QLatin1Char('.')) ? QStringLiteral("unit-") + key : key;
}

BackupFolder::BackupFolder(QString path) : m_path(std::move(path))
{}

QString BackupFolder::write(const QString& unit, const PresetBank& bank, const SavedFlags& saved,
                            QString* error) const
{
    // error must point to a string, since every failure path writes the reason through it.
    if (!QDir().mkpath(m_path)) {
        *error = QObject::tr("the folder %1 cannot be made").arg(m_path);
        return {};
    }
    QDateTime when = QDateTime::currentDateTime();
    QString path = QDir(m_path).filePath(fileNameOf(unit, when));
    // Stepping the stamp one millisecond until the name is free keeps file names unique and still
    // ordered by time.
    while (QFileInfo::exists(path)) { // two backups within a millisecond
        when = when.addMSecs(1);
        path = QDir(m_path).filePath(fileNameOf(unit, when));
    }
    // errno is cleared first and read straight after the write. The message then reports only a
    // failure set during the write, or "unknown error" when none was set.
    errno = 0;
    const auto result =
        PresetFiles::WriteUnitFile(QFile::encodeName(path).toStdString(), bank, saved);
    if (result != PresetFiles::Result::Ok) {
        const int why = errno;
        *error = QObject::tr("%1 cannot be written (%2)")
                     .arg(path, why ? QString::fromLocal8Bit(std::strerror(why))
                                    : QObject::tr("unknown error"));
        return {};
    }
    // Pruning runs only after a successful write, so a failed backup never costs an older one.
    prune(unit);
    return path;
}

std::vector<BackupEntry> BackupFolder::list() const
{
    std::vector<BackupEntry> entries;
    const QDir dir(m_path);
    for (const QString& fileName : dir.entryList({QStringLiteral("*") + kExtension}, QDir::Files)) {
        BackupEntry entry;
        if (!splitName(fileName, entry.unit, entry.taken))
            continue;
        entry.path = dir.filePath(fileName);
        PresetBank bank{};
        if (PresetFiles::ReadUnitFile(QFile::encodeName(entry.path).toStdString(), bank) !=
            PresetFiles::Result::Ok)
            continue;
        entry.names = namesOf(bank);
        entries.push_back(entry);
    }
    // Entries are ordered by the time in the file name, not by the file's own date.
    std::sort(entries.begin(), entries.end(),
              [](const BackupEntry& a, const BackupEntry& b) { return a.taken > b.taken; });
    return entries;
}

void BackupFolder::prune(const QString& unit) const
{
    std::vector<std::pair<QDateTime, QString>> own;
    const QDir dir(m_path);
    for (const QString& fileName : dir.entryList({QStringLiteral("*") + kExtension}, QDir::Files)) {
        QString of;
        QDateTime when;
        if (splitName(fileName, of, when) && of == unit)
            own.emplace_back(when, dir.filePath(fileName));
    }
    std::sort(own.begin(), own.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    // own is sorted newest first, so with 23 backups and kKeptPerUnit at 20 the entries at
    // positions 20 to 22, the three oldest, are removed.
    for (std::size_t i = kKeptPerUnit; i < own.size(); ++i)
        QFile::remove(own[i].second);
}
