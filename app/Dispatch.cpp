// Every frame from the unit: logged, then handed to the handlers of its code. Windows and
// transfers attach their own handlers and acknowledgement follow-ups to the same tables.
#include "app/Fmain.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QPlainTextEdit>

void TfmMain::OnLinkFrame(const std::vector<uint8_t>& frame)
{
    // A frame whose markers are wrong cannot be trusted to say anything.
    const std::optional<LCmd> reply = LCmd::Decode(frame);
    if (!reply)
        return;
    QString line = QLatin1String(LogWordOf(reply->code));
    if (ReplyDispatcher::IsTooShort(*reply))
        line += QStringLiteral(" (%1 bytes, too short: ignored)").arg(reply->data.size());
    appendLog(line);
    m_session.replies.dispatch(*reply);
}

void TfmMain::appendLog(const QString& line)
{
    Memo->appendPlainText(line);
}

void TfmMain::attachSessionReplies()
{
    ReplyDispatcher& replies = m_session.replies;
    replies.attach(
        ACK, [this](uint8_t, const std::vector<uint8_t>&) { m_session.pending.acknowledge(); });
    auto handler = [this](void (TfmMain::*member)(uint8_t, const std::vector<uint8_t>&)) {
        return [this, member](uint8_t source, const std::vector<uint8_t>& payload) {
            (this->*member)(source, payload);
        };
    };
    replies.attach(REPLY_ID_TYPE, handler(&TfmMain::OnIdType));
    replies.attach(REPLY_VERSION, handler(&TfmMain::OnVersion));
    replies.attach(REPLY_LOCK_PARAM, handler(&TfmMain::OnLockParam));
    replies.attach(REPLY_SAVE_FLAG, handler(&TfmMain::OnSaveFlag));
    replies.attach(REPLY_PRESET_NUMBER, handler(&TfmMain::OnPresetNumber));
    replies.attach(REPLY_PRESET_NAME, handler(&TfmMain::OnPresetName));
    replies.attach(REPLY_PRESET_DATA, handler(&TfmMain::OnPresetData));
}

void TfmMain::attachFollowUps()
{
    PendingOps& pending = m_session.pending;
    // Each follow-up gives the unit the usual time again: the operation itself may have
    // set a longer one.
    auto request = [this](uint8_t code, int byte) {
        return [this, code, byte] {
            setReplyWaitTime(m_session.times.replyWait);
            if (byte < 0)
                SendCommand(CM_MCS_CMD(UnitAddress(), code), true);
            else
                SendCommand(CM_MCS_CMD(UnitAddress(), code, byte), true);
        };
    };
    pending.attach(PendingOperation::Recall, request(PRESET_DATA, 0));
    // The store's own acknowledgement then starts reading back what the unit kept.
    pending.attach(PendingOperation::Store, [this, request] {
        request(STORE_PRESET, m_session.currentPresetNumber)();
        m_session.pending.set(PendingOperation::StoreWritten);
    });
    pending.attach(PendingOperation::FactoryDefault, request(SAVE_FLAG, -1));
    pending.attach(PendingOperation::UploadStep, request(ROM_DATA, 0));
}
