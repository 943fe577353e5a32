// Reading stored user presets one after the other (READ PRESET, then five ROM DATA chunks):
// the upload, the backup, the read-back after writing and a single preset for Compare all do
// it the same way.
#include "app/common/PresetNames.h"
#include "app/presets/Transfers.h"
#include "app/session/PresetHost.h"
#include "controls/Fprogress.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"

#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {
constexpr int kFirstUser = Preset::kFirstUserPreset;
constexpr int kEndPreset = kFirstUser + Preset::kUserPresets;
constexpr int kLastChunk = int(Preset::kLastChunk);

// The next preset number after `from` whose user preset is in which; kEndPreset if none.
int nextIn(const SavedFlags& which, int from)
{
    int n = from + 1;
    while (n < kEndPreset && !which[std::size_t(n - kFirstUser)])
        ++n;
    return n;
}

// One ROM DATA payload (chunk index, then image bytes) into its place in a bank slot.
void putChunk(BankSlot& slot, int presetNumber, const std::vector<uint8_t>& payload)
{
    slot[0] = static_cast<uint8_t>(presetNumber);
    const std::size_t chunk = std::min<std::size_t>(payload[0], kLastChunk);
    const std::size_t at = 1 + chunk * Preset::kChunkSize;
    const std::size_t count = std::min(payload.size() - 1, slot.size() - at);
    std::copy_n(payload.begin() + 1, count, slot.begin() + long(at));
}
} // namespace

void Transfers::startReading(Reading purpose, const SavedFlags& which, const QString& status)
{
    m_reading = purpose;
    m_readSet = which;
    m_readBank = PresetBank{};
    m_readNumber = nextIn(which, kFirstUser - 1);
    if (m_readNumber >= kEndPreset) {
        readingDone();
        return;
    }
    int count = 0;
    for (bool f : which)
        count += f ? 1 : 0;
    m_progress.setStatusText(status);
    m_progress.setPosition(0);
    m_progress.setMaximum(count);
    m_progress.show();
    sendReadPreset(m_host.UnitAddress());
}

bool Transfers::ReadStored(int presetNumber, ReadDone done)
{
    const int user = presetNumber - kFirstUser;
    if (m_running != Kind::None || user < 0 || user >= Preset::kUserPresets || !done)
        return false;
    m_running = Kind::ReadOne;
    m_readDone = std::move(done);
    SavedFlags which{};
    which[std::size_t(user)] = true;
    startReading(
        Reading::One, which,
        tr("Reading %1 from the unit, please wait...").arg(PresetNames::Label(presetNumber)));
    return true;
}

void Transfers::oneRead(bool ok, const QString& why)
{
    PresetImage image{};
    const auto slot =
        std::size_t(std::find(m_readSet.begin(), m_readSet.end(), true) - m_readSet.begin());
    if (ok && slot < m_readBank.size())
        std::copy_n(m_readBank[slot].begin() + 1, Preset::kImageSize, image.begin());
    finish(false);
    // Taken first: the caller may start the next reading from in here.
    if (ReadDone done = std::exchange(m_readDone, nullptr))
        done(ok, image, why);
}

void Transfers::sendReadPreset(uint8_t to)
{
    // The acknowledgement's follow-up asks for chunk 0.
    m_host.setPendingOperation(PendingOperation::UploadStep);
    m_host.SendCommand(CM_MCS_CMD(to, READ_PRESET, m_readNumber), true);
}

void Transfers::OnRomData(uint8_t from, const std::vector<uint8_t>& payload)
{
    // A stray chunk outside a reading would end a reading that never began.
    if (m_reading == Reading::None || m_tmUpload.isActive() || payload.empty())
        return;
    if (m_reading == Reading::Upload)
        m_host.model().ReceiveStoredChunk(m_readNumber, payload);
    putChunk(m_readBank[std::size_t(m_readNumber - kFirstUser)], m_readNumber, payload);
    const int chunk = payload[0];
    if (chunk < kLastChunk) {
        m_host.SendCommand(CM_MCS_CMD(from, ROM_DATA, chunk + 1), true);
        return;
    }
    m_readNumber = nextIn(m_readSet, m_readNumber);
    if (m_readNumber >= kEndPreset) {
        readingDone();
        return;
    }
    m_progress.setPosition(m_progress.progressBar()->value() + 1);
    sendReadPreset(from);
}

void Transfers::readingDone()
{
    const Reading purpose = m_reading;
    m_reading = Reading::None;
    switch (purpose) {
    case Reading::Upload:
        m_progress.hide();
        m_host.mainWindow()->setEnabled(true);
        m_progress.setStatusText(QString());
        m_tmUpload.start();
        return;
    case Reading::Backup:
        backupRead();
        return;
    case Reading::One:
        oneRead(true, QString());
        return;
    case Reading::Verify:
        if (m_running == Kind::StoreCheck)
            storeChecked();
        else
            verifyRead();
        return;
    case Reading::None:
        return;
    }
}
