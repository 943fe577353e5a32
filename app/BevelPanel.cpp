/*
 * Draws a filled panel with two nested one-pixel bevels and a centred caption, and turns a left
 * press followed by a left release inside the panel into a clicked signal. Each setter stores its
 * value and calls update(), so the change shows at the next paint. The press flag links the two
 * mouse handlers: a release counts only after a left press on this panel.
 */
#include "app/BevelPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Light on the top and left edges for a raised bevel, dark for a lowered one.
void drawBevel(QPainter& painter, const QRect& r, BevelPanel::Bevel bevel, const QPalette& pal)
{
    const bool raised = bevel == BevelPanel::Bevel::Raised;
    const QColor topLeft = raised ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
    const QColor bottomRight = raised ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
    // Raised and lowered differ only in which palette colour goes to which pair of edges.
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

BevelPanel::BevelPanel(const QString& caption, QWidget* parent) : QFrame(parent), m_caption(caption)
{}

void BevelPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void BevelPanel::setOuterBevel(Bevel bevel)
{
    m_outer = bevel;
    update();
}

void BevelPanel::setInnerBevel(Bevel bevel)
{
    m_inner = bevel;
    update();
}

void BevelPanel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    // An invalid colour, the default from construction, falls back to the button face, which is
    // why setColor(QColor()) restores the plain look.
    painter.fillRect(rect(), m_color.isValid() ? m_color : pal.color(QPalette::Button));
    // The two bevels nest one pixel apart: for a 40x20 panel, rect() runs from (0,0) to (39,19),
    // so the outer bevel spans (0,0)-(38,18) and the inner one (1,1)-(37,17).
    drawBevel(painter, rect().adjusted(0, 0, -1, -1), m_outer, pal);
    drawBevel(painter, rect().adjusted(1, 1, -2, -2), m_inner, pal);
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, m_caption);
}

void BevelPanel::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; any other button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void BevelPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the panel is not a click, so dragging off the panel before letting go
    // cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared before the base handler and the signal, so one press yields at most one click and a
    // slot that reacts sees the panel disarmed.
    m_pressed = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
