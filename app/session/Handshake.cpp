// The handshake after the scan and the start-up chain that loads the unit's state: each
// step is the reply handler of the request the step before sent.
#include "app/common/Prompts.h"
#include "app/session/SessionTexts.h"
#include "app/session/UnitSession.h"
#include "link/Commands.h"
#include "link/Lcomm.h"
#include "model/Lunitcontrol.h"
#include "model/PresetRecord.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

void UnitSession::OnVersion(uint8_t, const std::vector<uint8_t>& payload)
{
    const UnitVerdict verdict = CheckUnitVersion(payload);
    if (verdict == UnitVerdict::Accepted) {
        m_state.unitReply = payload;
        setOnline(true);
        send(CM_MCS_CMD(unitAddress(), LOCK_PARAM), true);
        return;
    }
    send(CM_MCS_CMD(ALL_UNITS, RELEASE), true);
    if (m_link)
        m_link->SetPollSuspended(true);
    m_prompts.information(&m_window, QApplication::applicationName(),
                          UnitVerdictMessage(verdict, payload));
    // Closing the link is not allowed inside a frame handler; the timer does it later.
    m_offLineTimer->start();
}

void UnitSession::OnLockParam(uint8_t, const std::vector<uint8_t>& payload)
{
    if (payload[5] != 0) {
        // The UnLock window takes over and asks for the saved flags once it is accepted.
        m_state.pending.set(PendingOperation::AwaitingUnlock);
        m_unlockDelayTimer->start();
        return;
    }
    send(CM_MCS_CMD(unitAddress(), SAVE_FLAG), false);
}

void UnitSession::OnSaveFlag(uint8_t, const std::vector<uint8_t>& payload)
{
    send(CM_MCS_CMD(unitAddress(), PRESET_NUMBER), true);
    model().SetSavedFlags(payload);
}

void UnitSession::OnPresetNumber(uint8_t, const std::vector<uint8_t>& payload)
{
    // A number the unit cannot have is not taken, but the names and the active preset
    // are still worth reading.
    if (payload[0] <= DeviceSession::kLastPresetNumber)
        m_state.currentPresetNumber = payload[0];
    send(CM_MCS_CMD(unitAddress(), PRESET_NAME, 0), true);
}

void UnitSession::OnPresetName(uint8_t, const std::vector<uint8_t>& payload)
{
    const int index = payload[0];
    if (index > DeviceSession::kLastPresetNumber)
        return;
    if (index + 1 > Preset::kUserPresets - 1)
        send(CM_MCS_CMD(unitAddress(), PRESET_DATA, 0), true);
    else
        send(CM_MCS_CMD(unitAddress(), PRESET_NAME, index + 1), true);
}

void UnitSession::OnPresetData(uint8_t source, const std::vector<uint8_t>& payload)
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    model().ReceivePresetChunk(payload);
    const int chunk = payload[0];
    if (chunk > 3)
        emit presetLoaded();
    else
        send(CM_MCS_CMD(source, PRESET_DATA, chunk + 1), true);
}
