#pragma once

#include <QTimer>
#include <QWidget>

/// An up/down button pair holding an integer position. A user click first announces the
/// requested position through changing(), then applies it within the range and reports
/// clicked(). Setting the position from code raises neither, so a refresh never looks
/// like a click.
class LUpDown : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Min READ minimum WRITE setMinimum)
    Q_PROPERTY(int Max READ maximum WRITE setMaximum)
    Q_PROPERTY(int Position READ position WRITE setPosition)
    Q_PROPERTY(int Increment READ increment WRITE setIncrement)

public:
    /// Which half of the pair was pressed.
    enum Button
    {
        Up,
        Down
    };
    Q_ENUM(Button)

    /// Range 0..100, position 0, increment 1.
    explicit LUpDown(QWidget* parent = nullptr);

    /// @name Range, position and step of one click.
    ///@{
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    int position() const { return m_position; }
    int increment() const { return m_increment; }
    ///@}
    /// Sets the lower end; the position is kept within the range.
    void setMinimum(int value);
    /// Sets the upper end; the position is kept within the range.
    void setMaximum(int value);
    /// Sets both ends; the position is kept within the range.
    void setRange(int min, int max);
    /// Moves to the position limited to the range. Called from a changing() handler it also
    /// replaces the requested position, so the handler decides where the click ends.
    void setPosition(int value);
    /// Step of one click; values below 1 count as 1.
    void setIncrement(int value);

    /// Acts as a click of the given half (what the mouse and auto-repeat do).
    void click(Button button);

    QSize sizeHint() const override;

signals:
    /// A user click asks for this position (not yet limited to the range).
    void changing(int requested);
    /// A user click has been applied; position() holds the result.
    void clicked(LUpDown::Button button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Button buttonAt(const QPoint& point) const;
    QRect halfRect(Button button) const;
    void repeat();

    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_increment = 1;
    bool m_inChanging = false;  // a changing() handler is running
    bool m_positionSet = false; // that handler moved the position itself
    bool m_pressed = false;
    Button m_pressedButton = Up;
    QTimer m_repeat;
};
