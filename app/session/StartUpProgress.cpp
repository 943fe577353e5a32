#include "app/session/StartUpProgress.h"

#include "app/session/UnitSession.h"
#include "link/Commands.h"
#include "link/Lcomm.h"
#include "model/PresetRecord.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace {

constexpr int kBarWidth = 160;
constexpr int kLastChunk = 4;
// Replies counted before the names, and before the chunks of the active preset.
constexpr int kBeforeNames = 5;
constexpr int kBeforeChunks = kBeforeNames + Preset::kUserPresets;

bool IsChainRequest(uint8_t code)
{
    switch (code) {
    case ID_TYPE:
    case VERSION:
    case LOCK_PARAM:
    case SAVE_FLAG:
    case PRESET_NUMBER:
    case PRESET_NAME:
    case PRESET_DATA:
        return true;
    default:
        return false;
    }
}

} // namespace

StartUpProgress::StartUpProgress(UnitSession& session, QStatusBar& bar, QLabel* notice,
                                 QObject* parent)
    : QObject(parent), m_session(session)
{
    // It covers status panel 0 while it shows, rather than taking a place of its own in the
    // bar: a widget the bar lays out counts in the window's smallest width even while
    // hidden, and the window would open wider than it is meant to.
    m_panel = new QWidget(notice ? static_cast<QWidget*>(notice) : &bar);
    m_panel->setObjectName(QStringLiteral("plStartUp"));
    m_panel->setAutoFillBackground(true);
    if (notice)
        notice->installEventFilter(this);
    auto* row = new QHBoxLayout(m_panel);
    row->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(m_panel);
    m_bar = new QProgressBar(m_panel);
    m_bar->setRange(0, kReplies);
    m_bar->setTextVisible(false);
    m_bar->setFixedWidth(kBarWidth);
    row->addWidget(m_label, 1);
    row->addWidget(m_bar);
    m_panel->hide();

    connect(&session, &UnitSession::unitSearchStarted, this,
            [this] { show(1, tr("looking for the unit"), 0); });
    connect(&session, &UnitSession::unitSearchFailed, this, &StartUpProgress::stop);
    connect(&session, &UnitSession::offLine, this, &StartUpProgress::stop);
}

bool StartUpProgress::isShowing() const
{
    return m_active;
}

QString StartUpProgress::text() const
{
    return m_label->text();
}

void StartUpProgress::attachReplies()
{
    ReplyDispatcher& replies = m_session.state().replies;
    using Payload = const std::vector<uint8_t>&;
    replies.attach(REPLY_ID_TYPE, [this](uint8_t, Payload) {
        if (m_active && !m_session.state().scanning && m_session.link())
            show(2, tr("its version"), 1);
    });
    replies.attach(REPLY_VERSION, [this](uint8_t, Payload) { onVersion(); });
    replies.attach(REPLY_LOCK_PARAM, [this](uint8_t, Payload p) { onLockParam(p); });
    replies.attach(REPLY_SAVE_FLAG, [this](uint8_t, Payload) {
        if (m_active)
            show(5, tr("the active preset's number"), 4);
    });
    replies.attach(REPLY_PRESET_NUMBER, [this](uint8_t, Payload) {
        if (m_active)
            show(6, tr("the preset names"), kBeforeNames);
    });
    replies.attach(REPLY_PRESET_NAME, [this](uint8_t, Payload p) { onPresetName(p); });
    replies.attach(REPLY_PRESET_DATA, [this](uint8_t, Payload p) { onPresetData(p); });
    replies.attach(NAK, [this](uint8_t, Payload) { onRefusal(); });
}

void StartUpProgress::onVersion()
{
    // Only the handshake asks for the version, so an accepted one always starts the
    // reading, also when a line error made the count give up while it was awaited.
    if (m_session.isOnline())
        show(3, tr("its lock state"), 2);
    else
        stop(); // a unit of another type or version is let go: nothing more to read
}

void StartUpProgress::onLockParam(const std::vector<uint8_t>& payload)
{
    if (!m_active)
        return;
    if (payload[5] != 0)
        show(3, tr("waiting for the password"), 3);
    else
        show(4, tr("the saved presets"), 3);
}

void StartUpProgress::onPresetName(const std::vector<uint8_t>& payload)
{
    const int index = payload[0];
    if (!m_active || index >= Preset::kUserPresets)
        return;
    if (index + 1 < Preset::kUserPresets)
        show(6, tr("the preset names"), kBeforeNames + index + 1);
    else
        show(7, tr("the active preset"), kBeforeChunks);
}

void StartUpProgress::onPresetData(const std::vector<uint8_t>& payload)
{
    if (!m_active)
        return;
    const int chunk = payload[0];
    if (chunk >= kLastChunk)
        stop();
    else
        show(7, tr("the active preset"), kBeforeChunks + chunk + 1);
}

void StartUpProgress::onRefusal()
{
    // The session tells the user the reading stopped; the count must not stay as if it
    // were still going.
    if (m_active && m_session.link() && IsChainRequest(m_session.link()->RequestInFlight()))
        stop();
}

void StartUpProgress::show(int step, const QString& what, int replies)
{
    m_active = true;
    m_label->setText(
        tr("Reading the unit's settings… %1 of %2: %3").arg(step).arg(kSteps).arg(what));
    m_bar->setValue(replies);
    if (QWidget* notice = m_panel->parentWidget())
        m_panel->setGeometry(notice->rect());
    m_panel->show();
    m_panel->raise();
}

bool StartUpProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_panel->parentWidget())
        m_panel->setGeometry(m_panel->parentWidget()->rect());
    return QObject::eventFilter(watched, event);
}

void StartUpProgress::stop()
{
    m_active = false;
    m_panel->hide();
}
