// The main window's side of the device session: it creates the session, draws the status
// bar and the debug log from what the session says, and keeps the handler names callable
// on the window.
#include "app/pages/MainWidgets.h"
#include "app/presets/MainPresets.h"
#include "app/session/StartUpProgress.h"
#include "app/session/UnitSession.h"
#include "app/shell/Fmain.h"
#include "link/Lcomm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>

namespace {} // namespace

void TfmMain::createSession()
{
    m_session = new UnitSession(m_prompts, *this);
}

void TfmMain::initSession()
{
    m_session->setIdleNotice(statusPanelText(0));
    m_w->Memo->setMaximumBlockCount(DeviceSession::kDebugLogLines);
    m_w->StatusBar->setAutoFillBackground(true);
    showOnLine(false);
    connect(m_w->bnConnect, &QToolButton::clicked, this, &TfmMain::bnConnectClick);
    connect(m_session, &UnitSession::onlineChanged, this, &TfmMain::showOnLine);
    connect(m_session, &UnitSession::frameLogged, m_w->Memo, &QPlainTextEdit::appendPlainText);
    connect(m_session, &UnitSession::statusNotice, this,
            [this](const QString& text) { setStatusPanelText(0, text); });
    connect(m_session, &UnitSession::presetLoaded, this, &TfmMain::RefreshFromModel);
}

void TfmMain::attachReplies()
{
    // Every handler of a code runs in the order attached here: the session first, so the
    // others see what it made of the reply (the saved flags in the model, the on-line
    // state), then the start-up count, then the preset side.
    m_session->attachReplies();
    m_session->attachFollowUps();
    m_progress->attachReplies();
    m_presets->attachReplies();
}

DeviceSession& TfmMain::session()
{
    return m_session->state();
}

LCommProc* TfmMain::link() const
{
    return m_session->link();
}

LCommProc& TfmMain::replaceLink()
{
    return m_session->replaceLink();
}

QString TfmMain::selectedComPort() const
{
    return m_session->selectedComPort();
}

void TfmMain::setSelectedComPort(const QString& port)
{
    m_session->setSelectedComPort(port);
}

void TfmMain::SendCommand(const LCmd& cmd, bool append)
{
    m_session->send(cmd, append);
}

uint8_t TfmMain::UnitAddress() const
{
    return m_session->unitAddress();
}

void TfmMain::OnLinkFrame(const std::vector<uint8_t>& frame)
{
    m_session->OnLinkFrame(frame);
}

void TfmMain::OnLinkError(LinkError code, uint8_t detail)
{
    m_session->OnLinkError(code, detail);
}

void TfmMain::bnConnectClick()
{
    m_session->connectOrDisconnect();
}

void TfmMain::Connect()
{
    m_session->Connect();
}

void TfmMain::Disconnect()
{
    m_session->Disconnect();
}

void TfmMain::OnPresetData(uint8_t source, const std::vector<uint8_t>& payload)
{
    m_session->OnPresetData(source, payload);
}

void TfmMain::abandonRefusedStep()
{
    m_session->abandonRefusedStep();
}

void TfmMain::setReplyWaitTime(int milliseconds)
{
    m_session->setReplyWaitTime(milliseconds);
}

bool TfmMain::isOnLine() const
{
    return m_session->isOnline();
}

void TfmMain::setConnectAvailable(bool available)
{
    m_w->bnConnect->setEnabled(available);
    m_w->ConnectItem->setEnabled(available);
}

void TfmMain::showOnLine(bool onLine)
{
    QPalette palette = m_w->StatusBar->palette();
    palette.setColor(QPalette::Window,
                     onLine ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::Button));
    m_w->StatusBar->setPalette(palette);
    // The session keeps the state itself, so the word may follow the language.
    setStatusPanelText(2, onLine ? tr("OnLine") : tr("OffLine"));
    // The button and the menu entry say what a click will do.
    m_w->ConnectItem->setText(onLine ? tr("&Disconnect") : tr("&Connect"));
    m_w->bnConnect->setToolTip(onLine ? tr("Disconnect from the unit") : tr("Connect to the unit"));
    m_w->bnConnect->setChecked(onLine);
}

bool TfmMain::readingUnitSettings() const
{
    return m_progress && m_progress->isShowing();
}
