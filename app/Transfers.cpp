/*
 * Runs the two bulk preset transfers, one at a time, with m_running saying which one is under way.
 * An upload reads each saved user preset chunk by chunk into the model, then starts tmUpload,
 * whose timeout writes the unit file. A download reads the unit file into m_downloadBank, resets
 * the unit to factory defaults, and then sends each saved slot chunk by chunk; each
 * acknowledgement prompts the next chunk, and SAVE_FLAG ends the run. A refusal or a lost link
 * stops a transfer and reports how far it got.
 */
#include "app/Transfers.h"

#include "app/PresetFilesUi.h"
#include "app/PresetHost.h"
#include "app/PresetList.h"
#include "app/PresetOps.h"
#include "app/Prompts.h"
#include "controls/Fprogress.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"

#include <QProgressBar>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int kFirstUser = Preset::kFirstUserPreset;
constexpr int kEndPreset = kFirstUser + Preset::kUserPresets; //!< one past the last user preset
constexpr int kLastChunk = int(Preset::kLastChunk);
constexpr int kChunkSize = int(Preset::kChunkSize);
// The last chunk carries the rest of the 195-byte image.
constexpr int kLastChunkSize = int(Preset::kImageSize) - kLastChunk * kChunkSize;
} // namespace

Transfers::Transfers(PresetHost& host, TfmProcess& progress, QTimer& tmUpload,
                     PresetListWindow* recallList, PresetListWindow* storeList, QObject* parent)
    : QObject(parent), m_host(host), m_progress(progress), m_tmUpload(tmUpload),
      m_recallList(recallList), m_storeList(storeList)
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
                                     QStringLiteral("You Must Connect First !!"));
        return;
    }
    // 255 stays only until the first saved preset is found; if none is found, count stays 0 and
    // the method returns before the value is used.
    m_uploadPresetNumber = 255;
    int count = 0;
    // Counts the saved presets for the progress maximum and starts at the first one. For example,
    // with only k = 2 and k = 5 saved, count is 2 and the upload begins at kFirstUser + 2.
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        if (!m_host.model().IsSaved(k))
            continue;
        if (count++ == 0)
            m_uploadPresetNumber = k + kFirstUser;
    }
    if (count == 0) {
        m_host.prompts().information(m_host.mainWindow(), QString(),
                                     QStringLiteral("No Saving Preset Exist!!"));
        return;
    }
    m_progress.setPosition(0);
    m_progress.setMaximum(count);
    m_progress.setStatusText(QStringLiteral("Upload preset now , please wait..."));
    m_progress.show();
    m_running = Kind::Upload;
    m_host.setPendingOperation(PENDING_UPLOAD_STEP);
    m_host.SendCommand(CM_MCS_CMD(m_host.UnitAddress(), READ_PRESET, m_uploadPresetNumber), true);
}

void Transfers::OnRomData(uint8_t from, const std::vector<uint8_t>& payload)
{
    // A stray chunk outside an upload would end an upload that never began.
    if (m_running != Kind::Upload || m_tmUpload.isActive() || payload.empty())
        return;
    m_host.model().ReceiveStoredChunk(m_uploadPresetNumber, payload);
    // The first payload byte is the chunk index. An earlier chunk asks the sender for the next
    // one, and the last chunk moves on to the next saved preset.
    const int chunk = payload[0];
    if (chunk < kLastChunk) {
        m_host.SendCommand(CM_MCS_CMD(from, ROM_DATA, chunk + 1), true);
        return;
    }
    // Skips unsaved presets; reaching kEndPreset means every saved preset has arrived.
    do
        ++m_uploadPresetNumber;
    while (m_uploadPresetNumber < kEndPreset &&
           !m_host.model().IsSaved(m_uploadPresetNumber - kFirstUser));
    if (m_uploadPresetNumber >= kEndPreset) {
        m_progress.hide();
        m_host.mainWindow()->setEnabled(true);
        m_progress.setStatusText(QString());
        // The file is written from the timer, not here. While the timer runs, inFlight is false,
        // so a refusal or a lost link no longer stops the upload. m_running stays Upload until
        // OnUploadTimer, which blocks a new transfer.
        m_tmUpload.start();
        return;
    }
    m_host.setPendingOperation(PENDING_UPLOAD_STEP);
    // Moves one past the bar's current value rather than to a preset number, because skipped
    // presets do not count toward the maximum.
    m_progress.setPosition(m_progress.progressBar()->value() + 1);
    m_host.SendCommand(CM_MCS_CMD(from, READ_PRESET, m_uploadPresetNumber), true);
}

void Transfers::OnUploadTimer()
{
    if (!m_tmUpload.isActive())
        return;
    m_tmUpload.stop();
    WriteUnitFile(m_host);
    MakeProgramFolderCurrent();
    m_running = Kind::None;
}

void Transfers::DownloadAll()
{
    if (m_running != Kind::None)
        return;
    // A false return from ReadUnitFile leaves m_running at None and sends nothing.
    if (!ReadUnitFile(m_host, m_downloadBank))
        return;
    m_downloadSlotNumber = kFirstUser;
    m_host.setPendingOperation(PENDING_DOWNLOAD_STEP);
    m_host.setReplyWait(PresetHost::ReplyWait::Normal);
    // The factory reset goes first, which is why stoppedReport warns that a download starts with
    // it; the window stays disabled until finish.
    m_host.SendCommand(CM_MCS_CMD(m_host.UnitAddress(), FACTORY_DEFAULT), true);
    m_running = Kind::Download;
    m_host.mainWindow()->setEnabled(false);
    m_progress.setStatusText(QStringLiteral("Download preset now , please wait..."));
    m_progress.setPosition(0);
    m_progress.setMaximum(Preset::kUserPresets);
    m_progress.show();
}

void Transfers::SendNextStoredPreset()
{
    if (m_running != Kind::Download)
        return;
    // Skips slots whose status byte (slot byte 1) is not kSavedStatus, moving the bar for each
    // one. When no slot is left, it finishes and sends SAVE_FLAG.
    while (m_downloadSlotNumber < kEndPreset) {
        if (m_downloadBank[m_downloadSlotNumber - kFirstUser][1] == Preset::kSavedStatus) {
            sendDownloadChunk(0);
            return;
        }
        ++m_downloadSlotNumber;
        m_progress.setPosition(m_downloadSlotNumber);
    }
    finish(true);
    m_host.setReplyWait(PresetHost::ReplyWait::Normal);
    m_host.SendCommand(CM_MCS_CMD(m_host.UnitAddress(), SAVE_FLAG), true);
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
    // The slot bound makes a late acknowledgement after the last slot do nothing.
    if (m_running != Kind::Download || payload.empty() || m_downloadSlotNumber >= kEndPreset)
        return;
    const int chunk = payload[0];
    if (chunk < kLastChunk) {
        sendDownloadChunk(chunk + 1);
        return;
    }
    // The slot's last chunk has been acknowledged, so the slot counts as done.
    ++m_downloadSlotNumber;
    m_progress.setPosition(m_downloadSlotNumber);
    if (m_downloadSlotNumber < kEndPreset) {
        SendNextStoredPreset();
        return;
    }
    finish(true);
    // Unlike the finish inside SendNextStoredPreset, this path also recalls preset 0 and resets
    // the names shown in both preset lists before SAVE_FLAG.
    RecallPreset(m_host, 0);
    m_host.setReplyWait(PresetHost::ReplyWait::Normal);
    resetListedNames();
    m_host.SendCommand(CM_MCS_CMD(m_host.UnitAddress(), SAVE_FLAG), true);
}

void Transfers::finish(bool focusMainWindow)
{
    m_running = Kind::None;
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
    if (inFlight())
        finish(false);
}

void Transfers::OnRefused()
{
    if (!inFlight())
        return;
    const QString report = stoppedReport();
    finish(false);
    // The follow-up of the refused step must not run at some later acknowledgement.
    const int pending = m_host.pendingOperation();
    // Clears only the transfer's own pending steps, leaving any other pending operation as it is.
    if (pending == PENDING_UPLOAD_STEP || pending == PENDING_DOWNLOAD_STEP)
        m_host.setPendingOperation(PENDING_NONE);
    m_host.prompts().information(m_host.mainWindow(), QString(),
                                 QStringLiteral("The unit refused the transfer; it has stopped.") +
                                     QLatin1Char('\n') + report);
}

void Transfers::OnLinkLost(const QString& why)
{
    if (!inFlight())
        return;
    const QString report = stoppedReport();
    const bool upload = m_running == Kind::Upload;
    finish(false);
    m_host.prompts().information(
        m_host.mainWindow(), QString(),
        (upload ? tr("The upload stopped: %1.") : tr("The download stopped: %1.")).arg(why) +
            QLatin1Char('\n') + report);
}

QString Transfers::stoppedReport() const
{
    if (m_running == Kind::Upload)
        return tr("No unit file was written.");
    // total counts every saved slot in the file, and presetsDownloaded counts only those before
    // the slot under way. For example, with saved slots at 0, 3 and 7 and slot 3 in progress, the
    // report says 1 of 3.
    int total = 0;
    for (const BankSlot& slot : m_downloadBank)
        total += slot[1] == Preset::kSavedStatus ? 1 : 0;
    return tr("%1 of %2 presets were written to the unit (a download starts by resetting the "
              "unit to its factory presets). The unit file is unchanged.")
        .arg(presetsDownloaded())
        .arg(total);
}

int Transfers::presetsDownloaded() const
{
    int written = 0;
    // Bounded by kEndPreset as well, because m_downloadSlotNumber reaches kEndPreset once the last
    // slot is done.
    for (int n = kFirstUser; n < m_downloadSlotNumber && n < kEndPreset; ++n)
        written += m_downloadBank[n - kFirstUser][1] == Preset::kSavedStatus ? 1 : 0;
    return written;
}
