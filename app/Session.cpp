// Connecting, the unit scan, link errors and going off-line.
#include "app/Fmain.h"
#include "app/Prompts.h"
#include "app/SessionTexts.h"
#include "link/Commands.h"
#include "link/Lcomm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kOnLine = QStringLiteral("OnLine");
const QString kOffLine = QStringLiteral("OffLine");

void RestoreProgramFolder()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

} // namespace

void TfmMain::initSession()
{
    m_session.notice = statusPanelText(0);
    Memo->setMaximumBlockCount(DeviceSession::kDebugLogLines);
    StatusBar->setAutoFillBackground(true);
    showOnLine(false);
    connect(bnConnect, &QToolButton::clicked, this, &TfmMain::bnConnectClick);
    connect(tmDisconnect, &QTimer::timeout, this, &TfmMain::tmDisconnectTimer);
    attachSessionReplies();
    attachFollowUps();
}

void TfmMain::bnConnectClick()
{
    if (isOnLine()) {
        Disconnect();
        return;
    }
    m_unitAddress = 1;
    m_session.scanLimit = 1;
    Connect();
}

void TfmMain::Connect()
{
    LCommProc& link = replaceLink();
    // A fresh session: nothing from the last one may fire on it. A pending store would
    // otherwise overwrite a user preset at the first acknowledged parameter change, and
    // the off-line timer of a rejected unit would drop this connection.
    tmDisconnect->stop();
    tmUnlockDelay->stop();
    m_session.pending.set(PendingOperation::None);
    m_session.scanning = false;
    showOnLine(false);
    setStatusPanelText(0, m_session.notice);

    const QString port = selectedComPort();
    link.SetPollInterval(m_session.times.pollInterval);
    if (!link.Open(port.toStdString(), 9600, 8, 0, 0)) {
        reportPortError(port, link.LastOpenError());
        return;
    }
    m_session.unitsFound = 0;
    link.SetTimeout(m_session.times.scanWait);
    link.SetRetryLimit(0);
    m_session.scanning = true;
    SendCommand(CM_MCS_CMD(UnitAddress(), ID_TYPE), true);
    emit unitSearchStarted();
}

void TfmMain::reportPortError(const QString& port, const PortOpenError& error)
{
    // The reason stays in view after the box is closed, until the next connect or
    // disconnect; the closed link stays as well.
    setStatusPanelText(0, PortOpenFailure(port, error));
    emit unitSearchFailed();
    prompts().information(this, QApplication::applicationName(),
                          QStringLiteral("COM Port Error!!"));
}

void TfmMain::Disconnect()
{
    if (!m_link)
        return;
    RestoreProgramFolder();
    // The UnLock window of a unit that is no longer connected has nothing to unlock.
    tmUnlockDelay->stop();
    releaseAndCloseLink();
    m_session.scanning = false;
    showOnLine(false);
    setStatusPanelText(0, m_session.notice);
    // A bulk transfer may have disabled the window.
    setEnabled(true);
    emit offLine();
}

void TfmMain::releaseAndCloseLink()
{
    // Written at once, past any frame still awaiting its reply, and with the queue emptied
    // first: the reader thread moving on to a queued frame must not take its place.
    m_link->SendFinal(CM_MCS_CMD(ALL_UNITS, RELEASE).Encode());
    m_link->Close();
    m_link.reset();
}

void TfmMain::setConnectAvailable(bool available)
{
    bnConnect->setEnabled(available);
    ConnectItem->setEnabled(available);
}

bool TfmMain::isOnLine() const
{
    return statusPanelText(2) == kOnLine;
}

void TfmMain::setReplyWaitTime(int milliseconds)
{
    if (m_link)
        m_link->SetTimeout(milliseconds);
}

void TfmMain::showOnLine(bool onLine)
{
    QPalette palette = StatusBar->palette();
    palette.setColor(QPalette::Window,
                     onLine ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Button));
    StatusBar->setPalette(palette);
    setStatusPanelText(2, onLine ? kOnLine : kOffLine);
    // The button and the menu entry say what a click will do.
    ConnectItem->setText(onLine ? tr("&Disconnect") : tr("&Connect"));
    bnConnect->setToolTip(onLine ? tr("Disconnect from the unit") : tr("Connect to the unit"));
    bnConnect->setChecked(onLine);
}

void TfmMain::OnIdType(uint8_t source, const std::vector<uint8_t>&)
{
    if (source == 0) {
        setEnabled(true);
        return;
    }
    // Only the scan asks who is there; a late or repeated answer must not start a second
    // handshake beside the one under way.
    if (!m_session.scanning || !m_link)
        return;
    m_link->SetTimeout(m_session.times.scanWait);
    m_link->SetPollAddress(source);
    m_unitAddress = source;
    ++m_session.unitsFound;
    if (source < m_session.scanLimit) {
        SendCommand(CM_MCS_CMD(uint8_t(source + 1), ID_TYPE), true);
        return;
    }
    m_session.scanning = false;
    // The link writes the queued VERSION as soon as this handler returns. Moving it on
    // from in here as well would mark the line idle while VERSION is still unanswered.
    SendCommand(CM_MCS_CMD(UnitAddress(), VERSION), true);
    m_link->SetPollSuspended(false);
    m_link->SetRetryLimit(2);
    m_link->SetTimeout(m_session.times.replyWait);
}

void TfmMain::OnLinkError(LinkError code, uint8_t detail)
{
    if (code == LinkError::LINK_NO_REPLY && m_session.scanning && m_link) {
        if (detail < m_session.scanLimit) {
            SendCommand(CM_MCS_CMD(uint8_t(detail + 1), ID_TYPE), true);
            // The unanswered frame still holds the line; this writes the next one.
            m_link->SendNext();
        } else if (m_session.unitsFound == 0) {
            m_link->Close();
            m_link.reset();
            m_session.scanning = false;
            setStatusPanelText(0, UnitNotFoundNotice(selectedComPort()));
            prompts().information(this, QApplication::applicationName(),
                                  QStringLiteral("Unit not found!!"));
        }
    }
    // No unit answered, or the one found never told its version: nothing more comes of
    // this connection until the next.
    if (!m_session.scanning && !isOnLine())
        emit unitSearchFailed();
    if (m_link && isOnLine())
        loseSession(code);
}

void TfmMain::loseSession(LinkError linkError)
{
    const QString why = LinkLossReason(linkError);
    const QString operation = OperationOfRequest(
        m_link->RequestInFlight(), m_session.pending.current() == PendingOperation::Store);
    m_session.pending.set(PendingOperation::None);
    emit sessionLost(why, operation);
    Disconnect();
    // Edits made while the line was stuck never reached the unit: say so until the next
    // connect, which reads the unit's settings again.
    setStatusPanelText(0, tr("Off-line since %1: %2. The values shown may differ from the "
                             "unit's; connect again to read them.")
                              .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), why));
}

void TfmMain::abandonRefusedStep()
{
    if (!m_link)
        return;
    const QString operation = OperationOfRequest(
        m_link->RequestInFlight(), m_session.pending.current() == PendingOperation::Store);
    if (operation.isEmpty())
        return;
    // Its follow-up must not run at some later acknowledgement.
    m_session.pending.set(PendingOperation::None);
    // Not from inside the frame handler: the reader thread waits for it to return.
    QTimer::singleShot(0, this, [this, operation] {
        prompts().information(this, QApplication::applicationName(),
                              tr("%1 stopped: the unit refused it.\nThe window may not show "
                                 "the unit's settings.")
                                  .arg(operation));
    });
}

void TfmMain::OnLinkFrameDropped(const std::vector<uint8_t>& frame, FrameFault why)
{
    appendLog(DroppedFrameLine(frame, why));
}

void TfmMain::OnLinkChecksumsIgnored()
{
    appendLog(QStringLiteral("CHECKSUMS OFF"));
    setStatusPanelText(0, tr("The unit's checksums never match ours: its frames are checked "
                             "by their markers only until it is connected again."));
}

void TfmMain::tmDisconnectTimer()
{
    tmDisconnect->stop();
    if (m_link)
        Disconnect();
}
