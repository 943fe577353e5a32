/*
 * Implements a two-button spin control over an integer position kept within min..max. Every click,
 * whether from the mouse, the repeat timer or code, goes through click(). It emits changing() with
 * the unclamped request, lets a handler replace the result through setPosition(), then applies the
 * result and emits clicked(). A left press paints the pressed half sunken, clicks once and starts
 * m_repeat. The timer clicks again every 100 ms after a 400 ms wait, until release, disabling or
 * hiding.
 */
#include "controls/Lupdown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <limits>

namespace {
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
} // namespace

LUpDown::LUpDown(QWidget* parent) : QWidget(parent)
{
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &LUpDown::repeat);
}

void LUpDown::setMinimum(int value)
{
    // Raising the minimum above the maximum drags the maximum up with it: setMinimum(150) on
    // 0..100 gives 150..150.
    setRange(value, qMax(value, m_max));
}

void LUpDown::setMaximum(int value)
{
    // Lowering the maximum below the minimum pulls the minimum down: setMaximum(-5) on 0..100
    // gives -5..-5.
    setRange(qMin(value, m_min), value);
}

void LUpDown::setRange(int min, int max)
{
    m_min = min;
    m_max = qMax(min, max);
    m_position = qBound(m_min, m_position, m_max);
}

void LUpDown::setPosition(int value)
{
    // Only a call made while click() is emitting changing() marks the position as the handler's
    // choice; click() then keeps it instead of applying the request.
    if (m_inChanging)
        m_positionSet = true;
    m_position = qBound(m_min, value, m_max);
}

void LUpDown::setIncrement(int value)
{
    m_increment = qMax(1, value);
}

void LUpDown::click(Button button)
{
    // The sum is taken in 64 bits and clamped to int, so position INT_MAX plus increment 1 gives
    // INT_MAX rather than wrapping; the range clamp comes later.
    const qint64 step = button == Up ? m_increment : -m_increment;
    const qint64 wanted = qBound(qint64(std::numeric_limits<int>::min()), m_position + step,
                                 qint64(std::numeric_limits<int>::max()));
    const int requested = static_cast<int>(wanted);
    m_inChanging = true;
    m_positionSet = false;
    emit changing(requested);
    m_inChanging = false;
    if (!m_positionSet)
        m_position = qBound(m_min, requested, m_max);
    emit clicked(button);
}

QSize LUpDown::sizeHint() const
{
    return QSize(17, 24);
}

QRect LUpDown::halfRect(Button button) const
{
    // An odd height gives the extra pixel to the lower half: 25 gives 12 up and 13 down, matching
    // buttonAt.
    const int upHeight = height() / 2;
    if (button == Up)
        return QRect(0, 0, width(), upHeight);
    return QRect(0, upHeight, width(), height() - upHeight);
}

LUpDown::Button LUpDown::buttonAt(const QPoint& point) const
{
    return point.y() < height() / 2 ? Up : Down;
}

void LUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (Button button : {Up, Down}) {
        QStyleOptionButton panel;
        panel.initFrom(this);
        panel.rect = halfRect(button);
        const bool down = m_pressed && m_pressedButton == button;
        panel.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &panel, &painter, this);
        QStyleOption arrow = panel;
        arrow.rect = panel.rect.adjusted(2, 1, -2, -1);
        const auto primitive =
            button == Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
        style()->drawPrimitive(primitive, &arrow, &painter, this);
    }
}

void LUpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_pressedButton = buttonAt(event->position().toPoint());
    update();
    // The timer starts before the first click with the long delay; repeat() shortens its interval,
    // and each new press restarts it with the long delay again.
    m_repeat.start(kRepeatDelayMs);
    click(m_pressedButton);
}

void LUpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_repeat.stop();
    m_pressed = false;
    update();
}

void LUpDown::changeEvent(QEvent* event)
{
    // A button held while the control is disabled or hidden must not keep repeating.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        m_repeat.stop();
        m_pressed = false;
    }
    QWidget::changeEvent(event);
}

void LUpDown::repeat()
{
    // Each tick checks the press and visibility, so a hidden control stops repeating without
    // clicking.
    if (!m_pressed || !isVisible()) {
        m_repeat.stop();
        return;
    }
    m_repeat.setInterval(kRepeatIntervalMs);
    click(m_pressedButton);
}
