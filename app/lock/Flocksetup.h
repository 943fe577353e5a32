#pragma once

#include "app/lock/LockWindow.h"

class PresetHost;
class QTimer;

/// Lock Setup: sends a new lock password to the unit and, a moment later, ends the
/// connection, so the next connection meets the lock with that password.
class TfmLockSetup : public LockWindow
{
    Q_OBJECT
public:
    explicit TfmLockSetup(PresetHost& host, QWidget* parent = nullptr);

    QTimer* tmClose = nullptr;

public slots:
    /// Sends the password and starts tmClose.
    void btnOKClick() override;
    /// Closes the window; nothing is sent.
    void bnCancelClick() override;
    /// Disconnects and closes the window.
    void tmCloseTimer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PresetHost& m_host;
};
