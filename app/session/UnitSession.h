#pragma once

#include "app/session/Session.h"
#include "link/LinkOwner.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class FrameTrace;
class LCmd;
class LCommProc;
class LUnitControl;
class Prompts;
class QTimer;
class QWidget;

/// The device session: owns the link to the unit and everything that talks over it (the
/// scan, the handshake, the start-up chain, the reply dispatcher, the pending operations
/// and the off-line and unlock delay timers). It holds whether the unit is on-line and
/// tells the window through signals; it draws nothing itself.
class UnitSession : public QObject, public LLinkOwner
{
    Q_OBJECT
public:
    /// prompts answers the session's message boxes, whose parent is window; window is also
    /// enabled again when the session goes off-line. Both must outlive the session.
    UnitSession(Prompts& prompts, QWidget& window);
    /// Closes the link without releasing the unit (see releaseForExit for that).
    ~UnitSession() override;

    /// Gives the session the model the start-up chain fills; set once, before connecting.
    void setModel(LUnitControl& model) { m_model = &model; }

    /// True from an accepted VERSION reply until the session goes off-line.
    bool isOnline() const { return m_online; }
    /// The link to the unit, or nullptr while off-line.
    LCommProc* link() const { return m_link.get(); }
    /// Closes and destroys the current link, if any, and makes a new, unopened one.
    LCommProc& replaceLink();

    /// The port the next connection opens; empty until one is chosen.
    QString selectedComPort() const { return m_selectedComPort; }
    /// Records the port the next connection opens.
    void setSelectedComPort(const QString& port) { m_selectedComPort = port; }
    /// The text status panel 0 shows when nothing is to be said about the session.
    void setIdleNotice(const QString& notice) { m_state.notice = notice; }

    /// Address of the unit every command goes to.
    uint8_t unitAddress() const { return uint8_t(m_unitAddress); }
    /// Sends cmd over the link; dropped while there is no link.
    void send(const LCmd& cmd, bool append);

    /// The scan, the unit's active preset number, the pending operation with its
    /// follow-ups, the reply handlers and the reply wait times. Windows and transfers attach
    /// their own reply handlers and follow-ups here; tests shorten the wait times.
    DeviceSession& state() { return m_state; }
    /// Every frame of every link of this run, so a trace spans reconnections; null until
    /// the first link.
    const FrameTrace* trace() const { return m_trace.get(); }

    /// The off-line timer: takes the session off-line outside a frame handler.
    QTimer* offLineTimer() const { return m_offLineTimer; }
    /// The unlock delay timer: the lock side opens the UnLock window when it fires.
    QTimer* unlockDelayTimer() const { return m_unlockDelayTimer; }

    /// Connects while off-line (to the unit at address 1), otherwise goes off-line.
    void connectOrDisconnect();
    /// Opens the selected port with a fresh link and starts looking for the unit.
    void Connect();
    /// Goes off-line: releases the unit and closes the link; nothing without a link.
    void Disconnect();
    /// The program ends: the unit is let go of remote control and the link closed.
    void releaseForExit();
    /// Destroys the link without a word to the unit; for the window going away.
    void dropLink();
    /// Sets the link's reply wait time; nothing without a link.
    void setReplyWaitTime(int milliseconds);
    /// The unit refused (NAK) a step of a longer operation that is not a transfer: the
    /// operation stops where it stood, the user is told, and the session stays on-line.
    void abandonRefusedStep();
    /// Attaches the session's own reply handlers and acknowledgement follow-ups; the
    /// window calls it where it attaches everyone's, so the order is fixed in one place.
    void attachReplies();
    /// Attaches the follow-ups of the session's own pending operations.
    void attachFollowUps();

    /// A PRESET DATA reply: takes the chunk, then asks for the next or, after the last,
    /// says the preset is loaded.
    void OnPresetData(uint8_t source, const std::vector<uint8_t>& payload);

    // LLinkOwner
    void OnLinkFrame(const std::vector<uint8_t>& frame) override;
    void OnLinkError(LinkError code, uint8_t detail) override;
    void OnLinkFrameDropped(const std::vector<uint8_t>& frame, FrameFault why) override;
    void OnLinkChecksumsIgnored() override;

signals:
    /// The unit was accepted (true) or the session went off-line (false).
    void onlineChanged(bool online);
    /// A line for the debug log: one per received or dropped frame.
    void frameLogged(const QString& line);
    /// The last chunk of the active preset arrived: the window shows the model.
    void presetLoaded();
    /// A text for status panel 0: why a connection failed, or what the session is doing.
    void statusNotice(const QString& text);
    /// A connection opened its port and looks for the unit: the start-up chain begins.
    void unitSearchStarted();
    /// Connecting came to nothing: the port did not open, no unit answered, or the one
    /// found never told its version.
    void unitSearchFailed();
    /// The session went off-line and its link is gone; work that waited on the unit stops.
    void offLine();
    /// The session ended without the user asking (emitted just before going off-line):
    /// why, in the user's terms, and the operation that was waiting for the unit, if any.
    void sessionLost(const QString& why, const QString& operation);

private:
    void setOnline(bool online);
    void reportPortError(const QString& port, const PortOpenError& error);
    void releaseAndCloseLink();
    void loseSession(LinkError linkError);
    void offLineTimerFired();
    LUnitControl& model() const;
    void OnIdType(uint8_t source, const std::vector<uint8_t>& payload);
    void OnVersion(uint8_t source, const std::vector<uint8_t>& payload);
    void OnLockParam(uint8_t source, const std::vector<uint8_t>& payload);
    void OnSaveFlag(uint8_t source, const std::vector<uint8_t>& payload);
    void OnPresetNumber(uint8_t source, const std::vector<uint8_t>& payload);
    void OnPresetName(uint8_t source, const std::vector<uint8_t>& payload);

    Prompts& m_prompts;
    QWidget& m_window;
    LUnitControl* m_model = nullptr;
    std::unique_ptr<LCommProc> m_link;
    std::shared_ptr<FrameTrace> m_trace;
    QString m_selectedComPort;
    int m_unitAddress = 0;
    bool m_online = false;
    DeviceSession m_state;
    QTimer* m_offLineTimer = nullptr;
    QTimer* m_unlockDelayTimer = nullptr;
};
