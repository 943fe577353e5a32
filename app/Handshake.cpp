// The handshake after the scan and the start-up chain that loads the unit's state: each
// step is the reply handler of the request the step before sent.
#include "app/Fmain.h"
#include "app/Prompts.h"
#include "app/SessionTexts.h"
#include "link/Commands.h"
#include "link/Lcomm.h"
#include "model/PresetRecord.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

void TfmMain::OnVersion(uint8_t, const std::vector<uint8_t>& payload)
{
    const UnitVerdict verdict = CheckUnitVersion(payload);
    if (verdict == UnitVerdict::Accepted) {
        m_session.unitReply = payload;
        showOnLine(true);
        SendCommand(CM_MCS_CMD(UnitAddress(), LOCK_PARAM), true);
        return;
    }
    SendCommand(CM_MCS_CMD(ALL_UNITS, RELEASE), true);
    if (m_link)
        m_link->SetPollSuspended(true);
    prompts().information(this, QApplication::applicationName(),
                          UnitVerdictMessage(verdict, payload));
    // Closing the link is not allowed inside a frame handler; the timer does it later.
    tmDisconnect->start();
}

void TfmMain::OnLockParam(uint8_t, const std::vector<uint8_t>& payload)
{
    if (payload[5] != 0) {
        // The UnLock window takes over and asks for the saved flags once it is accepted.
        m_session.pending.set(PendingOperation::AwaitingUnlock);
        tmUnlockDelay->start();
        return;
    }
    SendCommand(CM_MCS_CMD(UnitAddress(), SAVE_FLAG), false);
}

void TfmMain::OnSaveFlag(uint8_t, const std::vector<uint8_t>& payload)
{
    SendCommand(CM_MCS_CMD(UnitAddress(), PRESET_NUMBER), true);
    model().SetSavedFlags(payload);
}

void TfmMain::OnPresetNumber(uint8_t, const std::vector<uint8_t>& payload)
{
    // A number the unit cannot have is not taken, but the names and the active preset
    // are still worth reading.
    if (payload[0] <= DeviceSession::kLastPresetNumber)
        m_session.currentPresetNumber = payload[0];
    SendCommand(CM_MCS_CMD(UnitAddress(), PRESET_NAME, 0), true);
}

void TfmMain::OnPresetName(uint8_t, const std::vector<uint8_t>& payload)
{
    const int index = payload[0];
    if (index > DeviceSession::kLastPresetNumber)
        return;
    if (index + 1 > Preset::kUserPresets - 1)
        SendCommand(CM_MCS_CMD(UnitAddress(), PRESET_DATA, 0), true);
    else
        SendCommand(CM_MCS_CMD(UnitAddress(), PRESET_NAME, index + 1), true);
}

void TfmMain::OnPresetData(uint8_t source, const std::vector<uint8_t>& payload)
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    model().ReceivePresetChunk(payload);
    const int chunk = payload[0];
    if (chunk > 3)
        RefreshFromModel();
    else
        SendCommand(CM_MCS_CMD(source, PRESET_DATA, chunk + 1), true);
}
