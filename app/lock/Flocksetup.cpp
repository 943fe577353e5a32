/*
 * Lock Setup sends the entered password to the unit with SET_LOCK, then ends the connection one
 * 100 ms tick of tmClose later; Cancel closes without sending anything.
 */
#include "app/lock/Flocksetup.h"

#include "app/session/PresetHost.h"
#include "link/Commands.h"

#include <QLineEdit>
#include <QTimer>

TfmLockSetup::TfmLockSetup(PresetHost& host, QWidget* parent)
    : LockWindow(QStringLiteral("fmLockSetup"), QStringLiteral("Lock Setup"),
                 QStringLiteral("Lock Password"), parent),
      m_host(host)
{
    tmClose = new QTimer(this);
    tmClose->setObjectName(QStringLiteral("tmClose"));
    tmClose->setInterval(100);
    connect(tmClose, &QTimer::timeout, this, &TfmLockSetup::tmCloseTimer);
}

void TfmLockSetup::showEvent(QShowEvent* event)
{
    LockWindow::showEvent(event);
    // Each showing starts from this fixed text, selected whole so typing replaces it.
    resetEntry(QStringLiteral("8359"));
}

void TfmLockSetup::btnOKClick()
{
    const QByteArray password = PasswordBytes(edName->text());
    m_host.SendCommand(CM_MCS_SET_LOCK(m_host.UnitAddress(), password.constData()), true);
    tmClose->start();
}

void TfmLockSetup::tmCloseTimer()
{
    tmClose->stop();
    m_host.disconnectUnit();
    close();
}

void TfmLockSetup::bnCancelClick()
{
    close();
}
