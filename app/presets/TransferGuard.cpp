// What keeps a user's presets safe around the operations that replace them: a backup of
// the unit's user presets before, and reading back what was written after.
#include "app/common/PresetNames.h"
#include "app/common/Prompts.h"
#include "app/presets/BackupFolder.h"
#include "app/presets/PresetFilesUi.h"
#include "app/presets/Transfers.h"
#include "app/session/PresetHost.h"
#include "model/Lunitcontrol.h"
#include "model/Presetfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {
constexpr int kFirstUser = Preset::kFirstUserPreset;

// True when at least one user preset is flagged as saved; with none set there is nothing to back
// up.
bool anySet(const SavedFlags& flags)
{
    return std::any_of(flags.begin(), flags.end(), [](bool f) { return f; });
}

// The status byte and the 194 image bytes after it: what the unit keeps of a preset.
bool sameImage(const BankSlot& a, const uint8_t* b)
{
    // Compares slot bytes 1 to kImageSize of a with the first kImageSize bytes of b. Slot byte 0,
    // the preset number, is skipped, so a slot filed under another number can still match.
    return std::equal(a.begin() + 1, a.begin() + 1 + long(Preset::kImageSize), b);
}
} // namespace

// Goes through beginDownload with ask true: the user confirms, the presets now on the unit are
// backed up first, and a failed read-back may offer that new backup.
void Transfers::RestoreBackup(const QString& path)
{
    // Returns silently while another transfer runs.
    if (m_running != Kind::None)
        return;
    Prompts& prompts = m_host.prompts();
    if (!m_host.hasLink()) {
        prompts.information(m_host.mainWindow(), QString(), tr("You Must Connect First !!"));
        return;
    }
    PresetBank bank{};
    std::string reason;
    const auto result =
        PresetFiles::ReadUnitFile(QFile::encodeName(path).toStdString(), bank, &reason);
    if (result != PresetFiles::Result::Ok) {
        prompts.information(m_host.mainWindow(), QString(), ShownFileMessage(result, reason));
        return;
    }
    beginDownload(bank, tr("the backup %1").arg(QFileInfo(path).fileName()), true);
}

void Transfers::BackUpThen(const QString& what, bool replaces, std::function<void()> operation)
{
    if (m_running != Kind::None)
        return;
    if (!replaces) {
        m_backupPath.clear(); // a read-back after it must not offer an older backup
        operation();
        return;
    }
    // The busy Kind makes any other entry point return early until finish runs.
    m_running = Kind::Backup;
    m_mayOfferRestore = true;
    m_host.mainWindow()->setEnabled(false);
    m_guarded = what;
    // finish(true) clears m_running before operation runs, so the operation may start a transfer
    // of its own.
    m_afterBackup = [this, operation = std::move(operation)] {
        finish(true);
        operation();
    };
    startBackup();
}

void Transfers::startBackup()
{
    m_backupPath.clear();
    const SavedFlags& saved = m_host.model().savedFlags();
    // A unit without saved user presets has nothing a reset or a store could lose.
    if (!m_backups || !m_backups->enabled() || !anySet(saved)) {
        // The callback is taken out before it is called, so a new m_afterBackup set from inside it
        // survives.
        std::exchange(m_afterBackup, nullptr)();
        return;
    }
    startReading(Reading::Backup, saved, tr("Backing up the unit's presets, please wait..."));
}

void Transfers::backupRead()
{
    QString error;
    // An empty path means the write failed, with the reason in error.
    const QString path =
        m_backups->write(BackupFolder::UnitKey(m_host.portName()), m_readBank, m_readSet, &error);
    if (path.isEmpty()) {
        // The guarded operation is dropped unrun, so nothing has been sent that would change the
        // unit.
        m_afterBackup = nullptr;
        finish(false);
        m_host.prompts().information(
            m_host.mainWindow(), QString(),
            tr("%1 did not start: the backup of the unit's presets could not be written: %2.\n"
               "Nothing on the unit was changed.")
                .arg(m_guarded, error));
        return;
    }
    // Kept for the success notice, lastBackup and offerRestore.
    m_backupPath = path;
    std::exchange(m_afterBackup, nullptr)();
}

void Transfers::verifyRead()
{
    // Only the slots in m_readSet are compared with the bank that was sent.
    const QString differing = differences(m_downloadBank, m_readSet);
    if (differing.isEmpty()) {
        endDownload();
        QString text =
            tr("%1 of %2 written and read back identical.")
                .arg(PresetNames::Count(int(std::count(m_readSet.begin(), m_readSet.end(), true))),
                     m_downloadSource);
        if (!m_backupPath.isEmpty())
            text += QLatin1Char(' ') + tr("Backup: %1.").arg(QFileInfo(m_backupPath).fileName());
        emit notice(text);
        return;
    }
    m_guarded = tr("The download");
    // offerRestore returns true only when a restore download has started; that download ends
    // itself, so endDownload is skipped here.
    if (!offerRestore(tr("The unit did not keep these presets of %1 as they were sent: %2.")
                          .arg(m_downloadSource, differing)))
        endDownload();
}

void Transfers::CheckStored(int presetNumber)
{
    // presetNumber kFirstUser maps to 0; any number outside the user range returns without
    // reading.
    const int user = presetNumber - kFirstUser;
    if (m_running != Kind::None || user < 0 || user >= Preset::kUserPresets)
        return;
    m_running = Kind::StoreCheck;
    m_guarded = tr("Reading back the stored preset");
    m_host.mainWindow()->setEnabled(false);
    // Packed when the store is acknowledged, from the editor's current record with the saved
    // status, so the comparison is with what was sent.
    m_storedWant = PackPresetImage(m_host.model().record(), Preset::kSavedStatus);
    SavedFlags which{};
    which[std::size_t(user)] = true;
    startReading(Reading::Verify, which, tr("Reading back the stored preset, please wait..."));
}

void Transfers::storeChecked()
{
    PresetBank want{};
    // The one flag CheckStored set gives the slot index.
    const int stored = int(std::find(m_readSet.begin(), m_readSet.end(), true) - m_readSet.begin());
    // The image goes in at byte 1 of that slot only, the offset at which differences reads it.
    std::copy(m_storedWant.begin(), m_storedWant.end(), want[std::size_t(stored)].begin() + 1);
    const QString label = PresetNames::Label(stored + kFirstUser);
    if (differences(want, m_readSet).isEmpty()) {
        finish(true);
        // The name is the kNameLength bytes that follow the status byte, read as Latin-1.
        const QString name = PresetNames::Shown(QString::fromLatin1(
            reinterpret_cast<const char*>(m_storedWant.data() + 1), PresetNames::kNameLength));
        emit notice(tr("Stored as %1 \"%2\" and read back identical.").arg(label, name));
        return;
    }
    finish(false);
    m_guarded = tr("The store");
    // The result is ignored: a store has no download to end.
    offerRestore(tr("%1 was not stored as it was sent: the unit keeps other values.").arg(label));
}

QString Transfers::differences(const PresetBank& want, const SavedFlags& which) const
{
    QStringList differing;
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const std::size_t slot = std::size_t(k);
        // Only flagged slots are compared; all matching gives an empty string.
        if (which[slot] && !sameImage(m_readBank[slot], want[slot].data() + 1))
            differing << PresetNames::Label(k + kFirstUser);
    }
    return differing.join(QStringLiteral(", "));
}

bool Transfers::offerRestore(const QString& problem)
{
    // Re-enables the window before any prompt so that the user can answer it.
    finish(false);
    Prompts& prompts = m_host.prompts();
    // No offer without a backup, or while the current download is itself such a restore, so a
    // failing restore cannot offer itself again.
    if (m_backupPath.isEmpty() || !m_mayOfferRestore) {
        prompts.information(m_host.mainWindow(), QString(), problem);
        return false;
    }
    // Copied first, because the restore's startBackup clears m_backupPath.
    const QString backup = m_backupPath;
    if (!prompts.confirm(m_host.mainWindow(), QString(),
                         problem + QLatin1Char('\n') +
                             tr("Do you want to restore the backup taken before (%1)?")
                                 .arg(QFileInfo(backup).fileName())))
        return false;
    PresetBank bank{};
    // Read without a reason, so any failure gets the same message.
    if (PresetFiles::ReadUnitFile(QFile::encodeName(backup).toStdString(), bank) !=
        PresetFiles::Result::Ok) {
        prompts.information(m_host.mainWindow(), QString(),
                            tr("The backup %1 cannot be read.").arg(backup));
        return false;
    }
    // With ask false there is no second confirmation and m_mayOfferRestore becomes false; a backup
    // of the current presets is still taken when backups are on.
    beginDownload(bank, tr("the backup %1").arg(QFileInfo(backup).fileName()), false);
    return true;
}
