// The upload and the download themselves; reading stored presets is TransferReading.cpp,
// the backups and the read-back TransferGuard.cpp.
#include "app/presets/Transfers.h"

#include "app/common/FileFolders.h"
#include "app/common/PresetNames.h"
#include "app/common/Prompts.h"
#include "app/presets/BackupFolder.h"
#include "app/presets/PresetFilesUi.h"
#include "app/presets/PresetList.h"
#include "app/presets/PresetOps.h"
#include "app/session/PresetHost.h"
#include "controls/Fprogress.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"
#include "model/Presetfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kFirstUser = Preset::kFirstUserPreset;
constexpr int kEndPreset = kFirstUser + Preset::kUserPresets; //!< one past the last user preset
constexpr int kLastChunk = int(Preset::kLastChunk);
constexpr int kChunkSize = int(Preset::kChunkSize);
// The last chunk carries the rest of the 195-byte image.
constexpr int kLastChunkSize = int(Preset::kImageSize) - kLastChunk * kChunkSize;

int countOf(const SavedFlags& flags)
{
    int count = 0;
    for (bool f : flags)
        count += f ? 1 : 0;
    return count;
}
} // namespace

Transfers::Transfers(PresetHost& host, TfmProcess& progress, QTimer& tmUpload,
                     PresetListWindow* recallList, PresetListWindow* storeList,
                     BackupFolder* backups, QObject* parent)
    : QObject(parent), m_host(host), m_progress(progress), m_tmUpload(tmUpload),
      m_recallList(recallList), m_storeList(storeList), m_backups(backups)
{
    connect(&m_tmUpload, &QTimer::timeout, this, &Transfers::OnUploadTimer);
}

void Transfers::UploadAll()
{
    // A second transfer would take over the replies of the first and mix their presets.
    if (m_running != Kind::None)
        return;
    if (!m_host.hasLink()) {
        m_host.prompts().information(m_host.mainWindow(), QString(),
                                     tr("You Must Connect First !!"));
        return;
    }
    m_readNumber = 255;
    if (countOf(m_host.model().savedFlags()) == 0) {
        m_host.prompts().information(m_host.mainWindow(), QString(),
                                     tr("No Saving Preset Exist!!"));
        return;
    }
    m_running = Kind::Upload;
    startReading(Reading::Upload, m_host.model().savedFlags(),
                 tr("Upload preset now , please wait..."));
}

void Transfers::OnUploadTimer()
{
    if (!m_tmUpload.isActive())
        return;
    m_tmUpload.stop();
    writeUploadFile();
    MakeProgramFolderCurrent();
    m_running = Kind::None;
}

void Transfers::writeUploadFile()
{
    // The presets were read at some cost: a file that cannot be written is no reason to
    // read them again, so another name is offered until one works or the user gives up.
    for (;;) {
        QString written;
        const PresetFiles::Result result = WriteUnitFile(m_host, &written);
        if (result == PresetFiles::Result::Ok) {
            emit notice(tr("%1 uploaded into %2.")
                            .arg(PresetNames::Count(countOf(m_host.model().savedFlags())))
                            .arg(QFileInfo(written).fileName()));
            return;
        }
        if (result == PresetFiles::Result::Cancelled ||
            !m_host.prompts().confirm(m_host.mainWindow(), QString(),
                                      tr("The presets read from the unit are still here.\n"
                                         "Do you want to save them under another name?")))
            return;
    }
}

void Transfers::DownloadAll()
{
    if (m_running != Kind::None)
        return;
    PresetBank bank{};
    QString path;
    if (!ReadUnitFile(m_host, bank, &path))
        return;
    beginDownload(bank, QFileInfo(path).fileName(), true);
}

void Transfers::beginDownload(const PresetBank& bank, const QString& source, bool ask)
{
    const int count = countOf(savedSlots(bank));
    const bool backup = m_backups && m_backups->enabled();
    const QString question =
        tr("Every user preset on the unit will be replaced by the %1 of %2.")
            .arg(PresetNames::Count(count), source) +
        QLatin1Char('\n') +
        (backup ? tr("The unit's presets are backed up first.")
                : tr("The unit's presets are not backed up first (backups are off in Tools > "
                     "Settings).")) +
        QLatin1Char('\n') + tr("Do you want to go on?");
    if (ask && !m_host.prompts().confirm(m_host.mainWindow(), QString(), question))
        return;
    m_downloadBank = bank;
    m_downloadSource = source;
    // A restore chosen after a failed read-back that fails again would only offer itself
    // once more.
    m_mayOfferRestore = ask;
    m_running = Kind::Download;
    m_host.mainWindow()->setEnabled(false);
    m_guarded = tr("The download");
    m_afterBackup = [this] { startWriting(); };
    startBackup();
}

void Transfers::startWriting()
{
    m_reading = Reading::None;
    m_downloadSlotNumber = kFirstUser;
    m_host.setPendingOperation(PendingOperation::DownloadStep);
    m_host.setReplyWait(PresetHost::ReplyWait::Normal);
    m_host.SendCommand(CM_MCS_CMD(m_host.UnitAddress(), FACTORY_DEFAULT), true);
    m_progress.setStatusText(tr("Download preset now , please wait..."));
    m_progress.setPosition(0);
    m_progress.setMaximum(Preset::kUserPresets);
    m_progress.show();
}

void Transfers::SendNextStoredPreset()
{
    if (m_running != Kind::Download || m_reading != Reading::None)
        return;
    while (m_downloadSlotNumber < kEndPreset) {
        if (m_downloadBank[m_downloadSlotNumber - kFirstUser][1] == Preset::kSavedStatus) {
            sendDownloadChunk(0);
            return;
        }
        ++m_downloadSlotNumber;
        m_progress.setPosition(m_downloadSlotNumber);
    }
    writingDone(false);
}

void Transfers::sendDownloadChunk(int chunk)
{
    const BankSlot& slot = m_downloadBank[m_downloadSlotNumber - kFirstUser];
    // Slot byte 0 is the preset number, so image byte i is slot byte i + 1. Every chunk
    // goes to the preset of the slot's place in the file: a record whose own number byte
    // disagrees must not split one preset over two user presets.
    const std::size_t count = chunk < kLastChunk ? kChunkSize : kLastChunkSize;
    m_host.SendCommand(CM_MCS_DOWNLOAD(m_host.UnitAddress(), m_downloadSlotNumber - kFirstUser,
                                       chunk, count, slot.data() + 1 + chunk * kChunkSize),
                       true);
}

void Transfers::OnDownloadPreset(uint8_t /*from*/, const std::vector<uint8_t>& payload)
{
    if (m_running != Kind::Download || m_reading != Reading::None || payload.empty() ||
        m_downloadSlotNumber >= kEndPreset)
        return;
    const int chunk = payload[0];
    if (chunk < kLastChunk) {
        sendDownloadChunk(chunk + 1);
        return;
    }
    ++m_downloadSlotNumber;
    m_progress.setPosition(m_downloadSlotNumber);
    if (m_downloadSlotNumber < kEndPreset) {
        SendNextStoredPreset();
        return;
    }
    writingDone(true);
}

void Transfers::writingDone(bool endedAtLastSlot)
{
    m_endedAtLastSlot = endedAtLastSlot;
    // The unit was reset first, so exactly the presets of the file are saved on it now.
    const SavedFlags written = savedSlots(m_downloadBank);
    for (int k = 0; k < Preset::kUserPresets; ++k)
        m_host.model().SetSaved(k, written[std::size_t(k)]);
    if (countOf(written) == 0) {
        endDownload();
        emit notice(tr("The unit was reset to its factory presets: %1 holds no saved preset.")
                        .arg(m_downloadSource));
        return;
    }
    startReading(Reading::Verify, written, tr("Reading back the presets written, please wait..."));
}

void Transfers::endDownload()
{
    // The two ends differ as they always have: only a download that wrote the last user
    // preset recalls the first factory preset and forgets the listed names.
    finish(true);
    if (m_endedAtLastSlot)
        RecallPreset(m_host, 0);
    m_host.setReplyWait(PresetHost::ReplyWait::Normal);
    if (m_endedAtLastSlot)
        resetListedNames();
    m_host.SendCommand(CM_MCS_CMD(m_host.UnitAddress(), SAVE_FLAG), true);
}

void Transfers::finish(bool focusMainWindow)
{
    m_running = Kind::None;
    m_reading = Reading::None;
    m_progress.hide();
    m_progress.setStatusText(QString());
    QWidget* window = m_host.mainWindow();
    window->setEnabled(true);
    if (focusMainWindow)
        window->activateWindow();
}

void Transfers::resetListedNames()
{
    if (m_recallList)
        m_recallList->resetNames();
    if (m_storeList)
        m_storeList->resetNames();
}

bool Transfers::inFlight() const
{
    // An upload whose presets have all arrived only waits for its file.
    return m_running != Kind::None && !m_tmUpload.isActive();
}

void Transfers::Abandon()
{
    if (!inFlight())
        return;
    if (m_running == Kind::ReadOne) {
        oneRead(false, tr("Reading %1 stopped: the unit went off-line.")
                           .arg(PresetNames::Label(m_readNumber)));
        return;
    }
    finish(false);
}

void Transfers::OnRefused()
{
    if (!inFlight())
        return;
    // The follow-up of the refused step must not run at some later acknowledgement.
    const PendingOperation pending = m_host.pendingOperation();
    if (pending == PendingOperation::UploadStep || pending == PendingOperation::DownloadStep)
        m_host.setPendingOperation(PendingOperation::None);
    if (m_running == Kind::ReadOne) {
        oneRead(false, tr("The unit refused to send %1.").arg(PresetNames::Label(m_readNumber)));
        return;
    }
    const QString report = stoppedReport();
    finish(false);
    m_host.prompts().information(m_host.mainWindow(), QString(),
                                 tr("The unit refused the transfer; it has stopped.") +
                                     QLatin1Char('\n') + report);
}

void Transfers::OnLinkLost(const QString& why)
{
    if (!inFlight())
        return;
    if (m_running == Kind::ReadOne) {
        oneRead(false, tr("Reading %1 stopped: %2.").arg(PresetNames::Label(m_readNumber), why));
        return;
    }
    const QString report = stoppedReport();
    QString stopped = tr("%1 stopped: %2.").arg(m_guarded, why);
    if (m_running == Kind::Upload)
        stopped = tr("The upload stopped: %1.").arg(why);
    else if (m_running == Kind::Download)
        stopped = tr("The download stopped: %1.").arg(why);
    finish(false);
    m_host.prompts().information(m_host.mainWindow(), QString(),
                                 stopped + QLatin1Char('\n') + report);
}

QString Transfers::stoppedReport() const
{
    if (m_running == Kind::Upload)
        return tr("No unit file was written.");
    if (m_reading == Reading::Backup)
        return tr("The backup was not finished; nothing on the unit was changed.");
    if (m_running == Kind::StoreCheck)
        return tr("The preset was stored; it could not be read back to check it.");
    if (m_reading == Reading::Verify)
        return tr("Every preset was written; they could not all be read back to check them.");
    return tr("%1 of %2 presets were written to the unit (a download starts by resetting the "
              "unit to its factory presets). The unit file is unchanged.")
        .arg(presetsDownloaded())
        .arg(countOf(savedSlots(m_downloadBank)));
}

int Transfers::presetsDownloaded() const
{
    int written = 0;
    for (int n = kFirstUser; n < m_downloadSlotNumber && n < kEndPreset; ++n)
        written += m_downloadBank[n - kFirstUser][1] == Preset::kSavedStatus ? 1 : 0;
    return written;
}

SavedFlags Transfers::savedSlots(const PresetBank& bank) const
{
    SavedFlags saved{};
    for (int k = 0; k < Preset::kUserPresets; ++k)
        saved[std::size_t(k)] = bank[std::size_t(k)][1] == Preset::kSavedStatus;
    return saved;
}
