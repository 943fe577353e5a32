#pragma once

#include <QColor>
#include <QWidget>

/// A decorative arrow of LED dots joining two blocks of the signal-flow diagram.
class LedArrow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Qt::ArrowType Direction READ direction WRITE setDirection)
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    /// A green arrow pointing right.
    explicit LedArrow(QWidget* parent = nullptr);

    /// Where the head points.
    Qt::ArrowType direction() const { return m_direction; }
    /// Where the head points (NoArrow draws the shaft only).
    void setDirection(Qt::ArrowType direction);
    /// Colour of the lit dots.
    QColor color() const { return m_color; }
    /// Sets the colour of the lit dots.
    void setColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::ArrowType m_direction = Qt::RightArrow;
    QColor m_color{0, 255, 0};
};
