/*
 * A label drawn as a bevelled panel that emits clicked only when a left-button press is followed
 * by a left-button release inside its rectangle. The press and the release handlers share
 * m_pressed to tie the two together.
 */
#include "controls/ClickPanel.h"

#include <QMouseEvent>

ClickPanel::ClickPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setLineWidth(2);
    setLowered(false);
    setAutoFillBackground(true);
    setColor(QColor());
}

void ClickPanel::setLowered(bool lowered)
{
    setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
}

void ClickPanel::setColor(const QColor& color)
{
    m_color = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     color.isValid() ? color : QPalette().color(QPalette::Button));
    setPalette(palette);
}

void ClickPanel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Reset on every release, so a later release without a new press never counts as a click.
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, after the label has finished its own release handling.
    if (click)
        emit clicked();
}
