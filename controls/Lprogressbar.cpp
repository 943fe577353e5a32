/*
 * Implements the segmented meter on a black sunken frame, keeping m_shown (one colour per segment,
 * top first) as the only painted state. Group membership and segment rectangles come from
 * MeterSegments. rebuild resets every segment to its group's unlit colour whenever a count
 * changes. setPosition works out how many segments to light, and showLit changes only the segments
 * whose state flips. recolour then repaints just that segment's rectangle. Lit or unlit is read
 * back from the shown colour itself, which is why setLit changes only the segments showing the old
 * lit colour.
 */
#include "controls/Lprogressbar.h"

#include "controls/MeterSegments.h"

#include <QPaintEvent>
#include <QPainter>

LProgressBar::LProgressBar(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    resize(14, 132);
    rebuild();
}

QColor LProgressBar::segmentColor(int k) const
{
    // Segments are numbered from 1 at the top.
    if (k < 1 || k > segmentCount())
        return QColor();
    return m_shown[k - 1];
}

int LProgressBar::groupOf(int k) const
{
    return MeterSegments::groupOf(k, m_num[0], m_num[1]);
}

void LProgressBar::setFirstColor(const QColor& color)
{
    setUnlit(0, color);
}
void LProgressBar::setSecondColor(const QColor& color)
{
    setUnlit(1, color);
}
void LProgressBar::setThirdColor(const QColor& color)
{
    setUnlit(2, color);
}
void LProgressBar::setLitFirstColor(const QColor& color)
{
    setLit(0, color);
}
void LProgressBar::setLitSecondColor(const QColor& color)
{
    setLit(1, color);
}
void LProgressBar::setLitThirdColor(const QColor& color)
{
    setLit(2, color);
}
void LProgressBar::setFirstNum(int count)
{
    setNum(0, count);
}
void LProgressBar::setSecondNum(int count)
{
    setNum(1, count);
}
void LProgressBar::setThirdNum(int count)
{
    setNum(2, count);
}

void LProgressBar::setUnlit(int group, const QColor& color)
{
    m_unlit[group] = color;
    for (int k = 1; k <= segmentCount(); ++k) {
        if (groupOf(k) == group)
            recolour(k, color);
    }
}

void LProgressBar::setLit(int group, const QColor& color)
{
    const QColor old = m_lit[group];
    m_lit[group] = color;
    for (int k = 1; k <= segmentCount(); ++k) {
        if (groupOf(k) == group && m_shown[k - 1] == old)
            recolour(k, color);
    }
}

void LProgressBar::setNum(int group, int count)
{
    // Counts are held to 0..1024. A repeated count returns early so that rebuild, which unlights
    // everything, is skipped.
    count = qBound(0, count, kMaxGroupSegments);
    if (count == m_num[group])
        return;
    m_num[group] = count;
    rebuild();
}

void LProgressBar::rebuild()
{
    const int total = m_num[0] + m_num[1] + m_num[2];
    // assign also resizes the vector, so segmentCount follows the new total.
    m_shown.assign(static_cast<size_t>(total), QColor());
    for (int k = 1; k <= total; ++k)
        m_shown[k - 1] = m_unlit[groupOf(k)];
    update();
}

void LProgressBar::setPosition(int value)
{
    if (value == m_position)
        return;
    m_position = qBound(m_min, value, m_max);
    showLit(MeterSegments::litCount(m_position, value, m_max, segmentCount()));
}

void LProgressBar::setMaximum(int value)
{
    // The maximum is kept at least 1 and at least Min, and the position is pulled down if it now
    // exceeds it.
    m_max = qMax(qMax(1, m_min), value);
    if (m_position > m_max)
        setPosition(m_max);
}

void LProgressBar::setMinimum(int value)
{
    m_min = qMin(value, m_max);
    if (m_position < m_min)
        setPosition(m_min);
}

void LProgressBar::showLit(int litCount)
{
    const int n = segmentCount();
    for (int k = 1; k <= n; ++k) {
        const int group = groupOf(k);
        // Lighting runs from the bottom up: with 5 segments and 2 lit, segments 4 and 5 are lit.
        const bool lit = k > n - litCount;
        // Only segments showing the opposite state's colour are recoloured, so the ones already
        // right cause no repaint.
        if (lit && m_shown[k - 1] == m_unlit[group])
            recolour(k, m_lit[group]);
        else if (!lit && m_shown[k - 1] == m_lit[group])
            recolour(k, m_unlit[group]);
    }
}

void LProgressBar::recolour(int k, const QColor& color)
{
    m_shown[k - 1] = color;
    update(MeterSegments::segmentRect(k, segmentCount(), width(), height()));
}

void LProgressBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    const int n = segmentCount();
    for (int k = 1; k <= n; ++k) {
        const QRect rect = MeterSegments::segmentRect(k, n, width(), height());
        // Segments of zero height and those outside the area being repainted are skipped.
        if (rect.height() <= 0 || !event->rect().intersects(rect))
            continue;
        painter.setBrush(m_shown[k - 1]);
        // Shrinking by one pixel keeps the pen's outline inside the segment rectangle.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}
