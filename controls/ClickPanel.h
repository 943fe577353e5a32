#pragma once

#include <QColor>
#include <QLabel>

/// A bevelled panel with a centred caption that reports clicks; used as a toggle whose
/// state is its look (raised or lowered, and its fill colour).
class ClickPanel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)

public:
    /// A raised panel in the button-face colour.
    explicit ClickPanel(const QString& caption, QWidget* parent = nullptr);

    /// Whether both bevels are drawn lowered.
    bool isLowered() const { return frameShadow() == QFrame::Sunken; }
    /// Draws both bevels lowered or raised.
    void setLowered(bool lowered);
    /// The fill colour; invalid while the panel shows the button face.
    QColor color() const { return m_color; }
    /// Sets the fill colour; an invalid colour restores the button face.
    void setColor(const QColor& color);

signals:
    /// The left button was pressed and released over the panel.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color;
    bool m_pressed = false;
};
