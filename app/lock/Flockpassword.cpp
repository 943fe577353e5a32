/*
 * Runs the UnLock exchange: OK or Enter sends the first four password bytes to the unit, and
 * tmCheck then polls every 100 ms for the verdict that setCheckResult stores from outside. A
 * rejection reports the error and puts the entry back. An acceptance arms tmCmd, whose single tick
 * sends SAVE_FLAG and closes. No verdict within kCheckTicks ends the connection, and hiding the
 * window stops both timers.
 */
#include "app/lock/Flockpassword.h"

#include "app/common/Prompts.h"
#include "app/session/PresetHost.h"
#include "link/Commands.h"

#include <QLineEdit>
#include <QTimer>

namespace {
const QString kHidden = QStringLiteral("****");

QTimer* makeTimer(QObject* owner, const char* name)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(100);
    return timer;
}
} // namespace

TfmLockPassWord::TfmLockPassWord(PresetHost& host, QWidget* parent)
    : LockWindow(QStringLiteral("fmLockPassWord"), QStringLiteral("UnLock"),
                 QStringLiteral("UnLock Password"), parent),
      m_host(host)
{
    tmCheck = makeTimer(this, "tmCheck");
    tmCmd = makeTimer(this, "tmCmd");
    connect(tmCheck, &QTimer::timeout, this, &TfmLockPassWord::tmCheckTimer);
    connect(tmCmd, &QTimer::timeout, this, &TfmLockPassWord::tmCmdTimer);
}

void TfmLockPassWord::showEvent(QShowEvent* event)
{
    LockWindow::showEvent(event);
    resetEntry(kHidden);
}

void TfmLockPassWord::hideEvent(QHideEvent* event)
{
    // Closed by its close box the window leaves the connection as it is: a verdict that
    // comes later must neither go on with the connection nor end it.
    tmCheck->stop();
    tmCmd->stop();
    LockWindow::hideEvent(event);
}

void TfmLockPassWord::btnOKClick()
{
    const QByteArray password = PasswordBytes(edName->text());
    m_host.SendCommand(CM_MCS_PASS_SUBMIT(m_host.UnitAddress(), password.constData()), true);
    // Both are reset before the first tick, so a verdict left from an earlier submission is not
    // read as this one's.
    m_checkCount = 0;
    m_checkResult = kWaiting;
    tmCheck->start();
}

void TfmLockPassWord::tmCheckTimer()
{
    ++m_checkCount;
    // Stopped on entry and re-armed only while waiting, so each tick runs alone and the accepted
    // and rejected branches leave the timer off.
    tmCheck->stop();
    switch (m_checkResult) {
    case 0:
        m_host.prompts().information(this, QString(), tr("Password Error!!"));
        resetEntry(kHidden);
        break;
    case 1:
        tmCmd->start();
        break;
    case kWaiting:
        // With kCheckTicks at 4 and 100 ms ticks, ticks 1 to 3 re-arm and a fourth without a
        // verdict gives up, about 400 ms after OK.
        if (m_checkCount >= kCheckTicks) {
            m_host.prompts().information(this, QString(), tr("Check Time Out!"));
            bnCancelClick();
        } else {
            tmCheck->start();
        }
        break;
    default:
        // An unknown verdict: leave the decision to the user.
        break;
    }
}

void TfmLockPassWord::tmCmdTimer()
{
    tmCmd->stop();
    m_host.SendCommand(CM_MCS_CMD(m_host.UnitAddress(), SAVE_FLAG), false);
    close();
}

void TfmLockPassWord::bnCancelClick()
{
    m_host.disconnectUnit();
    close();
}
