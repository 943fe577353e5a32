/*
 * Draws a rounded tube shaded left to right from its stored colour, which is its only state. Lit
 * or unlit is decided by comparing that colour with the application palette's Dark colour.
 * keyPipeColor maps a key-shift step to the colour a lit pipe shows.
 */
#include "widgets/PipeIndicator.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

PipeIndicator::PipeIndicator(QWidget* parent) : QWidget(parent), m_color(unlitColor())
{}

void PipeIndicator::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void PipeIndicator::setUnlit()
{
    setColor(unlitColor());
}

QColor PipeIndicator::unlitColor()
{
    // The palette role a multi-document workspace is painted with.
    return QApplication::palette().color(QPalette::Active, QPalette::Dark);
}

QSize PipeIndicator::sizeHint() const
{
    return QSize(10, 24);
}

void PipeIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on pixel centres. The radius is a third of the
    // narrower side: 10 wide gives 9 / 3 = 3.
    const QRectF tube = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin(tube.width(), tube.height()) / 3.0;
    // A horizontal gradient, brightest at 40% across, gives the tube its round look.
    QLinearGradient shine(tube.topLeft(), tube.topRight());
    shine.setColorAt(0.0, m_color.darker(130));
    shine.setColorAt(0.4, m_color.lighter(115));
    shine.setColorAt(1.0, m_color.darker(140));
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(shine);
    painter.drawRoundedRect(tube, radius, radius);
}

QColor keyPipeColor(int key)
{
    if (key == 5)
        return QColor(0, 255, 0);
    // Every key other than 5 falls on one of two sides: 0 is yellow, 6 is red.
    return key < 5 ? QColor(255, 255, 0) : QColor(255, 0, 0);
}
