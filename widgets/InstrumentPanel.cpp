/*
 * Draws a raised frame with a shaded title strip along its top and bold white titles on it. The
 * top contents margin reserves the strip's height, so layouts and contentsRect start below it. The
 * title setters repaint only the strip, and paintEvent draws the frame first and the strip over
 * it.
 */
#include "widgets/InstrumentPanel.h"

#include <QLinearGradient>
#include <QPainter>

InstrumentPanel::InstrumentPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setContentsMargins(0, kTitleHeight, 0, 0);
}

void InstrumentPanel::setTitle(const QString& title)
{
    // Same text: no repaint.
    if (title == m_title)
        return;
    m_title = title;
    update(titleRect());
}

void InstrumentPanel::setRightTitle(const QString& title)
{
    if (title == m_rightTitle)
        return;
    m_rightTitle = title;
    update(titleRect());
}

QRect InstrumentPanel::titleRect() const
{
    const int edge = frameWidth();
    // The strip sits inside the border: with the 2-pixel panel border a 300-wide panel gives
    // QRect(2, 2, 296, 20). qMax keeps the width from going negative on very narrow panels.
    return QRect(edge, edge, qMax(0, width() - 2 * edge), kTitleHeight - edge);
}

void InstrumentPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect strip = titleRect();
    QLinearGradient shade(strip.topLeft(), strip.bottomLeft());
    shade.setColorAt(0.0, QColor(70, 90, 130));
    shade.setColorAt(1.0, QColor(20, 30, 60));
    painter.fillRect(strip, shade);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::white);
    // Both titles share this padded rectangle, so long titles can overlap in the middle.
    const QRect text = strip.adjusted(8, 0, -8, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_title);
    if (!m_rightTitle.isEmpty())
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, m_rightTitle);
}
