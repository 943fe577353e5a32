/*
 * Implements the parameter track bar on QSlider by painting it in layers. The style first draws
 * the groove with its value fill suppressed, then the ticks and handle, then an optional selection
 * band; last, the thumb is overpainted with a solid block and a black index line. A private proxy
 * style, created by the first setThumbLength and owned by the bar, overrides only the slider
 * thickness metrics, so one bar can have its own thumb size. Vertical orientation inverts both
 * appearance and controls, and keyPressEvent fixes the arrow directions to match. Mouse presses
 * and releases are re-emitted as signals after QSlider has handled them.
 */
#include "controls/Lmytrackbar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace {

/// Gives one bar its own thumb size across the groove.
class ThumbLengthStyle : public QProxyStyle
{
public:
    // Returned for both slider thickness metrics; setThumbLength keeps it current.
    int thickness = 0;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_SliderThickness || metric == PM_SliderControlThickness)
            return thickness;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QStyleOptionSlider grooveWithoutFill(const QStyleOptionSlider& slider)
{
    QStyleOptionSlider groove = slider;
    groove.subControls = QStyle::SC_SliderGroove;
    groove.activeSubControls = QStyle::SC_None;
    groove.sliderPosition = slider.minimum;
    groove.sliderValue = slider.minimum;
    return groove;
}

QRect thumbFillRect(const QRect& thumb)
{
    // The edges are taken as left + width and top + height rather than right() and bottom(). For
    // example, a thumb at left 10 with width 20 gives a fill spanning x 11..28.
    const int right = thumb.left() + thumb.width();
    const int bottom = thumb.top() + thumb.height();
    return QRect(QPoint(thumb.left() + 1, thumb.top() + 1), QPoint(right - 2, bottom - 2));
}

int thumbIndexLineY(const QRect& thumb)
{
    // For example, a thumb at top 0 with height 10 puts the line at y 5.
    return thumb.top() + thumb.height() - 5;
}

LMyTrackBar::LMyTrackBar(QWidget* parent) : QSlider(parent)
{
    setRange(0, 10);
    setOrientation(Qt::Vertical);
    // Starts at the midpoint, 5 of 0..10.
    setValue((minimum() + maximum()) / 2);
    setTickPosition(QSlider::TicksBothSides);
    setTickInterval(0);
    // The default step of 10 covers the whole default range, so one arrow press jumps end to end
    // until setLineLength or setRange changes it.
    setSingleStep(m_lineLength);
    setPageStep(2);
}

LMyTrackBar::~LMyTrackBar()
{
    // The widget is put back on the default style before the proxy it points to is deleted.
    if (m_style) {
        setStyle(nullptr);
        delete m_style;
    }
}

void LMyTrackBar::setThumbColor(const QColor& color)
{
    if (color == m_thumbColor)
        return;
    m_thumbColor = color;
    update();
}

void LMyTrackBar::setEnableRange(bool enable)
{
    m_enableRange = enable;
    update();
}

int LMyTrackBar::thumbLength() const
{
    // A negative length means none was ever set, so the current style's metric is reported
    // instead.
    if (m_thumbLength >= 0)
        return m_thumbLength;
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_SliderThickness, &option, this);
}

void LMyTrackBar::setThumbLength(int length)
{
    // Lengths below 1 are raised to 1.
    length = qMax(1, length);
    if (length == m_thumbLength)
        return;
    m_thumbLength = length;
    // The proxy is made only once; later calls just change its thickness.
    if (!m_style) {
        auto* own = new ThumbLengthStyle;
        own->thickness = length;
        m_style = own;
        setStyle(m_style);
    }
    static_cast<ThumbLengthStyle*>(m_style)->thickness = length;
    // updateGeometry is needed because the size hint depends on the thickness.
    updateGeometry();
    update();
}

void LMyTrackBar::setLineLength(int length)
{
    if (length == m_lineLength)
        return;
    m_lineLength = length;
    setSingleStep(length);
}

void LMyTrackBar::setSelStart(int position)
{
    m_selStart = position;
    update();
}

void LMyTrackBar::setSelEnd(int position)
{
    m_selEnd = position;
    update();
}

void LMyTrackBar::setOrientation(Qt::Orientation orientation)
{
    QSlider::setOrientation(orientation);
    const bool vertical = orientation == Qt::Vertical;
    // On a vertical bar, inverted appearance puts Min at the top.
    setInvertedAppearance(vertical);
    // The wheel then moves the thumb the way it turns.
    setInvertedControls(vertical);
}

QRect LMyTrackBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect LMyTrackBar::grooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

void LMyTrackBar::paintSelection(QPainter& painter) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect thumb = thumbRect();
    const bool vertical = orientation() == Qt::Vertical;
    // The span is the thumb's travel inside the groove. Adding half the thumb makes offset give
    // the thumb's centre. For example, with range 0..10, span 100 and thumb height 20, value 5
    // lies 50 + 10 = 60 px below the groove top when Min is at the top.
    const int span = (vertical ? groove.height() - thumb.height() : groove.width() - thumb.width());
    auto offset = [&](int value) {
        // Selection ends outside Min..Max are pinned to the nearest end.
        const int v = qBound(minimum(), value, maximum());
        return QStyle::sliderPositionFromValue(minimum(), maximum(), v, qMax(0, span),
                                               option.upsideDown) +
               (vertical ? thumb.height() : thumb.width()) / 2;
    };
    const int a = offset(m_selStart);
    const int b = offset(m_selEnd);
    QRect band;
    // A band 5 px wide is centred on the groove. The +1 keeps it 1 px long when both ends
    // coincide.
    if (vertical)
        band = QRect(groove.center().x() - 2, groove.top() + qMin(a, b), 5, qAbs(b - a) + 1);
    else
        band = QRect(groove.left() + qMin(a, b), groove.center().y() - 2, qAbs(b - a) + 1, 5);
    painter.fillRect(band, palette().color(QPalette::Highlight));
}

void LMyTrackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The groove is drawn alone with a zero-length fill, so the style's fill never shows the value
    // backwards.
    const QStyleOptionSlider groove = grooveWithoutFill(option);
    style()->drawComplexControl(QStyle::CC_Slider, &groove, &painter, this);
    // This second pass draws only the handle and ticks, so the groove is not drawn again with its
    // fill.
    option.subControls = QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    if (m_enableRange)
        paintSelection(painter);
    // The block is painted last, over both the style's handle and any selection band crossing it.
    const QRect thumb = thumbRect();
    painter.fillRect(thumbFillRect(thumb), m_thumbColor);
    painter.setPen(QPen(Qt::black, 1));
    const QRect fill = thumbFillRect(thumb);
    const int y = thumbIndexLineY(thumb);
    painter.drawLine(fill.left(), y, fill.right(), y);
}

void LMyTrackBar::keyPressEvent(QKeyEvent* event)
{
    // Up and Left step toward Min, Down and Right toward Max, whatever the orientation.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        // Any other key is handled by QSlider as usual and not accepted here.
        QSlider::keyPressEvent(event);
        return;
    }
    event->accept();
}

void LMyTrackBar::mousePressEvent(QMouseEvent* event)
{
    // QSlider handles the press first, so the value has already moved when OnMouseDown fires.
    QSlider::mousePressEvent(event);
    emit OnMouseDown(event);
}

void LMyTrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit OnMouseUp(event);
}
