#pragma once

#include <QColor>
#include <QLabel>

/// A clickable block label of the signal-flow diagram: a caption on a coloured field
/// with a raised or lowered border. Owners tell labels apart by their "Tag" property.
class FlowLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool Raised READ isRaised WRITE setRaised)
    Q_PROPERTY(QColor Color READ color WRITE setColor)

public:
    /// A raised label with the given caption on the window colour.
    explicit FlowLabel(const QString& caption = QString(), QWidget* parent = nullptr);

    /// Whether the border is raised.
    bool isRaised() const { return m_raised; }
    /// Raised or lowered border.
    void setRaised(bool raised);
    /// Background colour of the field.
    QColor color() const;
    /// Sets the background colour of the field.
    void setColor(const QColor& color);

signals:
    /// The label was clicked with the left button.
    void clicked(FlowLabel* sender);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_raised = true;
    bool m_pressed = false;
};
