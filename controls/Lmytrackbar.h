#pragma once

#include <QColor>
#include <QSlider>
#include <QStyleOptionSlider>

class QProxyStyle;

/// The slider of every continuous channel parameter: a track bar whose thumb is a solid
/// block of its own colour with a black index line, with a fixed arrow-key step and an
/// optional selection range. On a vertical bar Min is at the top, as on the unit's panel
/// drawings, and Up moves toward Min.
class LMyTrackBar : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QColor ThumbColor READ thumbColor WRITE setThumbColor)
    Q_PROPERTY(bool EnableRange READ enableRange WRITE setEnableRange)
    Q_PROPERTY(int ThumbLength READ thumbLength WRITE setThumbLength)
    Q_PROPERTY(int LineLength READ lineLength WRITE setLineLength)
    Q_PROPERTY(int SelStart READ selStart WRITE setSelStart)
    Q_PROPERTY(int SelEnd READ selEnd WRITE setSelEnd)

public:
    /// Vertical, range 0..10 at 5, ticks on both sides, red thumb, arrow step 10.
    explicit LMyTrackBar(QWidget* parent = nullptr);
    ~LMyTrackBar() override;

    /// Fill colour of the thumb.
    QColor thumbColor() const { return m_thumbColor; }
    /// Stores the colour; repaints only when it differs.
    void setThumbColor(const QColor& color);
    /// Whether the selection range is shown.
    bool enableRange() const { return m_enableRange; }
    /// Shows or hides the selection range between SelStart and SelEnd.
    void setEnableRange(bool enable);
    /// Size of the thumb across the groove, in pixels; the style's own size until set.
    int thumbLength() const;
    /// Stores the size and hands it to the bar when it differs.
    void setThumbLength(int length);
    /// Positions moved by one arrow-key press.
    int lineLength() const { return m_lineLength; }
    /// Stores the step and hands it to the bar when it differs.
    void setLineLength(int length);
    /// Start of the selection range.
    int selStart() const { return m_selStart; }
    /// End of the selection range.
    int selEnd() const { return m_selEnd; }
    /// Start of the selection range (a position).
    void setSelStart(int position);
    /// End of the selection range (a position).
    void setSelEnd(int position);

    /// Vertical bars keep Min at the top; horizontal bars keep it at the left.
    void setOrientation(Qt::Orientation orientation);
    /// The thumb rectangle as the style places it.
    QRect thumbRect() const;
    /// The groove rectangle as the style places it.
    QRect grooveRect() const;

signals:
    /// A mouse button went down on the bar.
    void OnMouseDown(QMouseEvent* event);
    /// A mouse button went up on the bar.
    void OnMouseUp(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintSelection(QPainter& painter) const;

    QColor m_thumbColor{255, 0, 0};
    bool m_enableRange = false;
    int m_thumbLength = -1; // the style's own until set
    int m_lineLength = 10;
    int m_selStart = 0;
    int m_selEnd = 0;
    QProxyStyle* m_style = nullptr; // created when a thumb length is set
};

/// How the groove alone is painted: as slider, with the thumb put at the minimum. A style
/// fills the groove from the minimum's end to the thumb, which on a bar whose minimum sits
/// at the top reads as the opposite of the value; with the thumb at that end the fill has
/// no length, and the thumb itself is painted in its true place afterwards.
QStyleOptionSlider grooveWithoutFill(const QStyleOptionSlider& slider);
/// Pixel extent of the painted thumb block inside the style's thumb rectangle: one pixel
/// in from the left, top and right, two from the bottom.
QRect thumbFillRect(const QRect& thumb);
/// Row of the black index line across the thumb, four pixels above its bottom edge.
int thumbIndexLineY(const QRect& thumb);
