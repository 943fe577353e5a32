#pragma once

#include "app/lock/LockWindow.h"

#include <cstdint>

class PresetHost;
class QTimer;

/// UnLock: submits the password a locked unit asks for, waits a few ticks for the unit's
/// verdict and then goes on with the connection or ends it.
class TfmLockPassWord : public LockWindow
{
    Q_OBJECT
public:
    /// Check result while no verdict has arrived.
    static constexpr uint8_t kWaiting = 255;
    /// Ticks of tmCheck a verdict may take.
    static constexpr int kCheckTicks = 4;

    explicit TfmLockPassWord(PresetHost& host, QWidget* parent = nullptr);

    /// The unit's verdict from a PASSWORD reply: 0 wrong, 1 accepted.
    void setCheckResult(uint8_t result) { m_checkResult = result; }
    uint8_t checkResult() const { return m_checkResult; }
    int8_t checkCount() const { return m_checkCount; }

    QTimer* tmCheck = nullptr;
    QTimer* tmCmd = nullptr;

public slots:
    /// Submits the password and starts waiting for the verdict.
    void btnOKClick() override;
    /// Ends the connection and closes the window.
    void bnCancelClick() override;
    /// One tick of waiting for the verdict.
    void tmCheckTimer();
    /// Asks for the saved flags, which goes on with the connection, and closes.
    void tmCmdTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PresetHost& m_host;
    int8_t m_checkCount = 0;
    uint8_t m_checkResult = kWaiting;
};
