/*
 * Turns a QLabel into a clickable block of the diagram. The constructor sets a centred caption, a
 * filled background and a 2-pixel panel border. setRaised swaps the bevel, and the colour lives in
 * the palette's Window role. A press and a release handled together make one click, which is
 * emitted only after the base class has seen the release.
 */
#include "widgets/FlowLabel.h"

#include <QMouseEvent>

FlowLabel::FlowLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    // Without the autofill, the Window colour that setColor puts in the palette would never be
    // painted behind the caption.
    setAutoFillBackground(true);
    setLineWidth(2);
    setRaised(true);
}

void FlowLabel::setRaised(bool raised)
{
    m_raised = raised;
    setFrameStyle(QFrame::Panel | (raised ? QFrame::Raised : QFrame::Sunken));
}

QColor FlowLabel::color() const
{
    return palette().color(QPalette::Window);
}

void FlowLabel::setColor(const QColor& color)
{
    QPalette field = palette();
    field.setColor(QPalette::Window, color);
    setPalette(field);
}

void FlowLabel::mousePressEvent(QMouseEvent* event)
{
    // A press of any other button clears the flag, so a later left release is no click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void FlowLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on the label, as with a button.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Reset on every release, so each click needs a fresh left press.
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked(this);
}
