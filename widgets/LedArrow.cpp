/*
 * Paints an arrow as a row of round dots ending in a triangular head, in the stored colour. The
 * setters only store and repaint. paintEvent lays the arrow out pointing right in a
 * length-by-thickness box and rotates the painter about the centre for the other directions, so
 * one drawing serves all four.
 */
#include "widgets/LedArrow.h"

#include <QPainter>
#include <QPolygonF>

LedArrow::LedArrow(QWidget* parent) : QWidget(parent)
{}

void LedArrow::setDirection(Qt::ArrowType direction)
{
    m_direction = direction;
    update();
}

void LedArrow::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize LedArrow::sizeHint() const
{
    return QSize(40, 12);
}

void LedArrow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Draw as if pointing right in a box of length x thickness, then turn to the direction.
    const bool vertical = m_direction == Qt::UpArrow || m_direction == Qt::DownArrow;
    const qreal length = vertical ? height() : width();
    const qreal thick = vertical ? width() : height();
    painter.translate(width() / 2.0, height() / 2.0);
    if (m_direction == Qt::LeftArrow)
        painter.rotate(180);
    else if (m_direction == Qt::UpArrow)
        painter.rotate(-90);
    else if (m_direction == Qt::DownArrow)
        painter.rotate(90);
    // After the rotation this moves the origin to the top-left of the unrotated box, so x runs
    // along the length from tail to tip.
    painter.translate(-length / 2.0, -thick / 2.0);

    // At most as long as the arrow is thick and never over half its length: a 40x12 arrow gets a
    // 12-long head spanning x 28 to 40.
    const qreal head = m_direction == Qt::NoArrow ? 0.0 : qMin(thick, length / 2.0);
    // Never below 2 pixels; a 12-thick arrow gets 3-pixel dots.
    const qreal dot = qMax<qreal>(2.0, thick / 4.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    // Dots step 1.8 diameters and stop before the head; with dot 3 and 28 pixels of shaft they
    // start at 1.5, 6.9, 12.3, 17.7 and 23.1.
    for (qreal x = dot / 2.0; x + dot <= length - head; x += dot * 1.8)
        painter.drawEllipse(QRectF(x, (thick - dot) / 2.0, dot, dot));
    if (head > 0.0) {
        const QPolygonF tip{QPointF(length - head, 0.0), QPointF(length, thick / 2.0),
                            QPointF(length - head, thick)};
        painter.drawPolygon(tip);
    }
}
