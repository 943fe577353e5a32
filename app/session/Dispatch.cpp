// Every frame from the unit: logged, then handed to the handlers of its code. Windows and
// transfers attach their own handlers and acknowledgement follow-ups to the same tables.
#include "app/session/UnitSession.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

void UnitSession::OnLinkFrame(const std::vector<uint8_t>& frame)
{
    // A frame whose markers are wrong cannot be trusted to say anything.
    const std::optional<LCmd> reply = LCmd::Decode(frame);
    if (!reply)
        return;
    QString line = QLatin1String(LogWordOf(reply->code));
    if (ReplyDispatcher::IsTooShort(*reply))
        line += QStringLiteral(" (%1 bytes, too short: ignored)").arg(reply->data.size());
    emit frameLogged(line);
    m_state.replies.dispatch(*reply);
}

void UnitSession::attachReplies()
{
    ReplyDispatcher& replies = m_state.replies;
    replies.attach(ACK,
                   [this](uint8_t, const std::vector<uint8_t>&) { m_state.pending.acknowledge(); });
    auto handler = [this](void (UnitSession::*member)(uint8_t, const std::vector<uint8_t>&)) {
        return [this, member](uint8_t source, const std::vector<uint8_t>& payload) {
            (this->*member)(source, payload);
        };
    };
    replies.attach(REPLY_ID_TYPE, handler(&UnitSession::OnIdType));
    replies.attach(REPLY_VERSION, handler(&UnitSession::OnVersion));
    replies.attach(REPLY_LOCK_PARAM, handler(&UnitSession::OnLockParam));
    replies.attach(REPLY_SAVE_FLAG, handler(&UnitSession::OnSaveFlag));
    replies.attach(REPLY_PRESET_NUMBER, handler(&UnitSession::OnPresetNumber));
    replies.attach(REPLY_PRESET_NAME, handler(&UnitSession::OnPresetName));
    replies.attach(REPLY_PRESET_DATA, handler(&UnitSession::OnPresetData));
}

void UnitSession::attachFollowUps()
{
    PendingOps& pending = m_state.pending;
    // Each follow-up gives the unit the usual time again: the operation itself may have
    // set a longer one.
    auto request = [this](uint8_t code, int byte) {
        return [this, code, byte] {
            setReplyWaitTime(m_state.times.replyWait);
            if (byte < 0)
                send(CM_MCS_CMD(unitAddress(), code), true);
            else
                send(CM_MCS_CMD(unitAddress(), code, byte), true);
        };
    };
    pending.attach(PendingOperation::Recall, request(PRESET_DATA, 0));
    // The store's own acknowledgement then starts reading back what the unit kept.
    pending.attach(PendingOperation::Store, [this, request] {
        request(STORE_PRESET, m_state.currentPresetNumber)();
        m_state.pending.set(PendingOperation::StoreWritten);
    });
    pending.attach(PendingOperation::FactoryDefault, request(SAVE_FLAG, -1));
    pending.attach(PendingOperation::UploadStep, request(ROM_DATA, 0));
}
