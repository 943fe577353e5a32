#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

/// A flat panel with a centred caption, an outer and an inner one-pixel bevel and a fill
/// colour, which reports clicks. Used as a toggle whose state is its look (the mute panel:
/// lowered and red while muted).
class BevelPanel : public QFrame
{
    Q_OBJECT
public:
    /// How a bevel is drawn.
    enum class Bevel
    {
        Raised,
        Lowered
    };

    /// Builds a raised panel in the button-face colour.
    explicit BevelPanel(const QString& caption, QWidget* parent = nullptr);

    /// The centred caption.
    QString caption() const { return m_caption; }
    /// Sets the caption and repaints.
    void setCaption(const QString& caption);

    /// The outer bevel.
    Bevel outerBevel() const { return m_outer; }
    /// Sets the outer bevel and repaints.
    void setOuterBevel(Bevel bevel);
    /// The inner bevel.
    Bevel innerBevel() const { return m_inner; }
    /// Sets the inner bevel and repaints.
    void setInnerBevel(Bevel bevel);

    /// The fill colour; invalid means the palette's button face.
    QColor color() const { return m_color; }
    /// Sets the fill colour (an invalid colour restores the button face) and repaints.
    void setColor(const QColor& color);

signals:
    /// The user clicked the panel (pressed and released the left button over it).
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::Raised;
    QColor m_color;
    bool m_pressed = false;
};
