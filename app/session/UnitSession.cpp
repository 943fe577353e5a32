// Connecting, the unit scan, link errors and going off-line.
#include "app/session/UnitSession.h"

#include "app/common/FileFolders.h"
#include "app/common/Prompts.h"
#include "app/session/SessionTexts.h"
#include "link/Commands.h"
#include "link/FrameTrace.h"
#include "link/Lcomm.h"

#include <QApplication>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kOffLineDelayMs = 300;
constexpr int kUnlockDelayMs = 100;

QTimer* MakeOneShot(QObject* owner, const char* name, int interval)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(true);
    return timer;
}

} // namespace

UnitSession::UnitSession(Prompts& prompts, QWidget& window)
    : QObject(&window), m_prompts(prompts), m_window(window)
{
    setObjectName(QStringLiteral("unitSession"));
    m_offLineTimer = MakeOneShot(this, "tmDisconnect", kOffLineDelayMs);
    m_unlockDelayTimer = MakeOneShot(this, "tmUnlockDelay", kUnlockDelayMs);
    connect(m_offLineTimer, &QTimer::timeout, this, &UnitSession::offLineTimerFired);
}

UnitSession::~UnitSession()
{
    dropLink();
}

void UnitSession::dropLink()
{
    // The link reports to this session; it must be gone before the session is.
    m_link.reset();
}

LUnitControl& UnitSession::model() const
{
    return *m_model;
}

void UnitSession::send(const LCmd& cmd, bool append)
{
    // Off-line every command is dropped: the model and the controls still change.
    if (m_link)
        m_link->Enqueue(cmd.Encode(), append);
}

LCommProc& UnitSession::replaceLink()
{
    if (m_link)
        m_link->Close();
    m_link = std::make_unique<LCommProc>(this);
    if (!m_trace)
        m_trace = std::make_shared<FrameTrace>();
    m_link->SetTrace(m_trace);
    return *m_link;
}

void UnitSession::connectOrDisconnect()
{
    if (isOnline()) {
        Disconnect();
        return;
    }
    m_unitAddress = 1;
    m_state.scanLimit = 1;
    Connect();
}

void UnitSession::Connect()
{
    LCommProc& link = replaceLink();
    // A fresh session: nothing from the last one may fire on it. A pending store would
    // otherwise overwrite a user preset at the first acknowledged parameter change, and
    // the off-line timer of a rejected unit would drop this connection.
    m_offLineTimer->stop();
    m_unlockDelayTimer->stop();
    m_state.pending.set(PendingOperation::None);
    m_state.scanning = false;
    setOnline(false);
    emit statusNotice(m_state.notice);

    const QString port = selectedComPort();
    link.SetPollInterval(m_state.times.pollInterval);
    if (!link.Open(port.toStdString(), 9600, 8, 0, 0)) {
        reportPortError(port, link.LastOpenError());
        return;
    }
    m_state.unitsFound = 0;
    link.SetTimeout(m_state.times.scanWait);
    link.SetRetryLimit(0);
    m_state.scanning = true;
    send(CM_MCS_CMD(unitAddress(), ID_TYPE), true);
    emit unitSearchStarted();
}

void UnitSession::reportPortError(const QString& port, const PortOpenError& error)
{
    // The reason stays in view after the box is closed, until the next connect or
    // disconnect; the closed link stays as well.
    emit statusNotice(PortOpenFailure(port, error));
    emit unitSearchFailed();
    m_prompts.information(&m_window, QApplication::applicationName(), tr("COM Port Error!!"));
}

void UnitSession::Disconnect()
{
    if (!m_link)
        return;
    MakeProgramFolderCurrent();
    // The UnLock window of a unit that is no longer connected has nothing to unlock.
    m_unlockDelayTimer->stop();
    releaseAndCloseLink();
    m_state.scanning = false;
    setOnline(false);
    emit statusNotice(m_state.notice);
    // A bulk transfer may have disabled the window.
    m_window.setEnabled(true);
    emit offLine();
}

void UnitSession::releaseForExit()
{
    // Broadcast, so whichever unit answered is let go of remote control.
    if (m_link)
        releaseAndCloseLink();
}

void UnitSession::releaseAndCloseLink()
{
    // Written at once, past any frame still awaiting its reply, and with the queue emptied
    // first: the reader thread moving on to a queued frame must not take its place.
    m_link->SendFinal(CM_MCS_CMD(ALL_UNITS, RELEASE).Encode());
    m_link->Close();
    m_link.reset();
}

void UnitSession::setReplyWaitTime(int milliseconds)
{
    if (m_link)
        m_link->SetTimeout(milliseconds);
}

void UnitSession::setOnline(bool online)
{
    m_online = online;
    emit onlineChanged(online);
}

void UnitSession::OnIdType(uint8_t source, const std::vector<uint8_t>&)
{
    if (source == 0) {
        m_window.setEnabled(true);
        return;
    }
    // Only the scan asks who is there; a late or repeated answer must not start a second
    // handshake beside the one under way.
    if (!m_state.scanning || !m_link)
        return;
    m_link->SetTimeout(m_state.times.scanWait);
    m_link->SetPollAddress(source);
    m_unitAddress = source;
    ++m_state.unitsFound;
    if (source < m_state.scanLimit) {
        send(CM_MCS_CMD(uint8_t(source + 1), ID_TYPE), true);
        return;
    }
    m_state.scanning = false;
    // The link writes the queued VERSION as soon as this handler returns. Moving it on
    // from in here as well would mark the line idle while VERSION is still unanswered.
    send(CM_MCS_CMD(unitAddress(), VERSION), true);
    m_link->SetPollSuspended(false);
    m_link->SetRetryLimit(2);
    m_link->SetTimeout(m_state.times.replyWait);
}

void UnitSession::OnLinkError(LinkError code, uint8_t detail)
{
    if (code == LinkError::LINK_NO_REPLY && m_state.scanning && m_link) {
        if (detail < m_state.scanLimit) {
            send(CM_MCS_CMD(uint8_t(detail + 1), ID_TYPE), true);
            // The unanswered frame still holds the line; this writes the next one.
            m_link->SendNext();
        } else if (m_state.unitsFound == 0) {
            m_link->Close();
            m_link.reset();
            m_state.scanning = false;
            emit statusNotice(UnitNotFoundNotice(selectedComPort()));
            m_prompts.information(&m_window, QApplication::applicationName(),
                                  tr("Unit not found!!"));
        }
    }
    // No unit answered, or the one found never told its version: nothing more comes of
    // this connection until the next.
    if (!m_state.scanning && !isOnline())
        emit unitSearchFailed();
    if (m_link && isOnline())
        loseSession(code);
}

void UnitSession::loseSession(LinkError linkError)
{
    const QString why = LinkLossReason(linkError);
    const QString operation = OperationOfRequest(
        m_link->RequestInFlight(), m_state.pending.current() == PendingOperation::Store);
    m_state.pending.set(PendingOperation::None);
    emit sessionLost(why, operation);
    Disconnect();
    // Edits made while the line was stuck never reached the unit: say so until the next
    // connect, which reads the unit's settings again.
    emit statusNotice(tr("Off-line since %1: %2. The values shown may differ from the "
                         "unit's; connect again to read them.")
                          .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), why));
}

void UnitSession::abandonRefusedStep()
{
    if (!m_link)
        return;
    const QString operation = OperationOfRequest(
        m_link->RequestInFlight(), m_state.pending.current() == PendingOperation::Store);
    if (operation.isEmpty())
        return;
    // Its follow-up must not run at some later acknowledgement.
    m_state.pending.set(PendingOperation::None);
    // Not from inside the frame handler: the reader thread waits for it to return.
    QTimer::singleShot(0, this, [this, operation] {
        m_prompts.information(&m_window, QApplication::applicationName(),
                              tr("%1 stopped: the unit refused it.\nThe window may not show "
                                 "the unit's settings.")
                                  .arg(operation));
    });
}

void UnitSession::OnLinkFrameDropped(const std::vector<uint8_t>& frame, FrameFault why)
{
    emit frameLogged(DroppedFrameLine(frame, why));
}

void UnitSession::OnLinkChecksumsIgnored()
{
    emit frameLogged(QStringLiteral("CHECKSUMS OFF"));
    emit statusNotice(tr("The unit's checksums never match ours: its frames are checked "
                         "by their markers only until it is connected again."));
}

void UnitSession::offLineTimerFired()
{
    m_offLineTimer->stop();
    if (m_link)
        Disconnect();
}
