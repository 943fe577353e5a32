#include "controls/Fprogress.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>

namespace {
constexpr int kClientWidth = 454;
constexpr int kClientHeight = 88;
} // namespace

TfmProcess::TfmProcess(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fmProcess"));
    setWindowTitle(tr("Process"));
    setFixedSize(kClientWidth, kClientHeight);
    // A transfer window left open must not keep the program alive after the main window.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setGeometry(11, 16, 431, 25);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    m_status = new QLabel(tr("download now"), m_statusBar);
    m_statusBar->addWidget(m_status, 1);
    const int barHeight = m_statusBar->sizeHint().height();
    m_statusBar->setGeometry(0, kClientHeight - barHeight, kClientWidth, barHeight);
}

void TfmProcess::setMaximum(int value)
{
    m_progress->setMaximum(value);
}

void TfmProcess::setPosition(int value)
{
    m_progress->setValue(qBound(m_progress->minimum(), value, m_progress->maximum()));
}

void TfmProcess::setStatusText(const QString& text)
{
    m_statusGiven = true;
    m_status->setText(text);
}

QString TfmProcess::statusText() const
{
    return m_status->text();
}

void TfmProcess::showEvent(QShowEvent* event)
{
    // The window has no parent, so the language switch reaches it only here: its own texts
    // are read again in the language chosen now.
    setWindowTitle(tr("Process"));
    if (!m_statusGiven)
        m_status->setText(tr("download now"));
    QWidget::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfmProcess::closeEvent(QCloseEvent* event)
{
    // Only the transfer ends the window, by hiding it; close requests are refused.
    event->ignore();
}
