#pragma once

#include <QColor>
#include <QWidget>

/// A small upright tube that is either lit in a colour or dark in the desktop's
/// application-workspace colour, as used for the steps of the key shift.
class PipeIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    /// An unlit pipe.
    explicit PipeIndicator(QWidget* parent = nullptr);

    /// Colour the pipe shows.
    QColor color() const { return m_color; }
    /// Fills the pipe with a colour; repaints only when it differs.
    void setColor(const QColor& color);
    /// Gives the pipe the unlit colour.
    void setUnlit();
    /// Whether the pipe shows a colour other than the unlit one.
    bool isLit() const { return m_color != unlitColor(); }
    /// The desktop's application-workspace colour, which an unlit pipe shows.
    static QColor unlitColor();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

/// Colour of the lit key-shift pipe: lime at no shift (5), yellow below, red above.
QColor keyPipeColor(int key);
