/*
 * Paints the graph widget from cached bitmaps, one per area ("page"): the plot, the axis labels,
 * the titles and the right margin. Each paint fits every page to the current layout and screen
 * density, and marks all pages stale if any bitmap had to be made anew. It then redraws only the
 * pages whose stale bits are set, clears the bits, stamps the marker blocks onto the plot page and
 * copies every page onto the widget. Within the plot page, later layers cover earlier ones: grid,
 * axes, background curve, plots, then the note. drawImmediateBlock draws one marker straight onto
 * the plot bitmap between paints.
 */
#include "response/Lmyfftdraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QtMath>

#include <algorithm>

using namespace GraphGeometry;

namespace {

/// More grid lines than this cannot be told apart on any page; the count property may be
/// larger, but drawing stops here so that a huge count cannot stall painting.
constexpr int kMaxDrawnGridLines = 1000;

bool SameRect(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

/// Makes the page's bitmap match its rectangle at the screen's pixel density; true when it
/// had to be made anew. The bitmap holds device pixels, so lines and texts stay sharp on a
/// scaled screen; everything draws on it in the control's own units.
bool FitPage(TPaintPage& page, const PixelRect& rect, qreal ratio)
{
    // A page with no room keeps no bitmap, so for it only the rectangle has to match, whatever the
    // bitmap holds.
    const bool empty = rect.width() <= 0 || rect.height() <= 0;
    // Rounds up so that a fractional ratio still covers every unit: a width of 101 at ratio 1.5
    // gives 152 device pixels.
    const QSize pixels(qCeil(rect.width() * ratio), qCeil(rect.height() * ratio));
    const bool sizeKept = !page.bitmap.isNull() && page.bitmap.size() == pixels &&
                          page.bitmap.devicePixelRatio() == ratio;
    // Both the rectangle and the bitmap must match, so a move to a screen with another ratio
    // remakes the page even when its rectangle is unchanged.
    const bool same = SameRect(page.rect, rect) && (sizeKept || empty);
    page.rect = rect;
    if (same)
        return false;
    // The old bitmap is dropped first, so an empty page ends with a null bitmap, which BeginPage
    // and paintEvent both skip.
    page.bitmap = QPixmap();
    if (!empty) {
        page.bitmap = QPixmap(pixels);
        page.bitmap.setDevicePixelRatio(ratio);
    }
    return true;
}

/// A page filled with the background, or nothing for a page without room.
bool BeginPage(QPainter& p, TPaintPage& page, const QColor& background)
{
    if (page.bitmap.isNull())
        return false;
    p.begin(&page.bitmap);
    // The painter works in control units here because the bitmap carries the device pixel ratio,
    // so the fill uses the rectangle's size and not the bitmap's pixel size.
    p.fillRect(0, 0, page.rect.width(), page.rect.height(), background);
    return true;
}

QPoint Pixel(PagePoint p)
{
    return QPoint(TruncatePixel(p.x), TruncatePixel(p.y));
}

} // namespace

void LMyFFTDraw::preparePages()
{
    const GraphLayout& g = layout();
    const qreal ratio = devicePixelRatioF();
    bool remade = false;
    remade |= FitPage(m_plotPage, g.plot, ratio);
    remade |= FitPage(m_xLabelPage, g.xLabel, ratio);
    remade |= FitPage(m_yLabelPage, g.yLabel, ratio);
    remade |= FitPage(m_xTitlePage, g.xTitle, ratio);
    remade |= FitPage(m_yTitlePage, g.yTitle, ratio);
    remade |= FitPage(m_plotTitlePage, g.plotTitle, ratio);
    remade |= FitPage(m_rightMarginPage, g.rightMargin, ratio);
    // A remade bitmap has no valid contents, so every page is redrawn, not just the remade one.
    if (remade)
        m_stalePages = AllPages;
}

void LMyFFTDraw::paintEvent(QPaintEvent*)
{
    preparePages();
    if (m_stalePages & PlotPage)
        drawPlotPage();
    if (m_stalePages & LabelPages) {
        drawXLabels();
        drawYLabels();
    }
    if (m_stalePages & TitlePages)
        drawTitles();
    // Blocks are stamped after the page redraws so that they sit on top of a freshly drawn plot
    // page.
    m_stalePages = 0;
    drawBlocks();

    QPainter p(this);
    // The whole widget is filled first, so gaps between the pages show the background colour.
    p.fillRect(rect(), m_background);
    for (const TPaintPage* page : {&m_plotPage, &m_xLabelPage, &m_yLabelPage, &m_xTitlePage,
                                   &m_yTitlePage, &m_plotTitlePage, &m_rightMarginPage}) {
        if (!page->bitmap.isNull())
            p.drawPixmap(page->rect.left, page->rect.top, page->bitmap);
    }
}

void LMyFFTDraw::drawPlotPage()
{
    // The bit is cleared before the early return, so a page without room does not stay stale.
    m_stalePages &= ~PlotPage;
    QPainter p;
    if (!BeginPage(p, m_plotPage, m_background))
        return;
    const int w = m_plotPage.rect.width();
    const int h = m_plotPage.rect.height();
    // The order sets the layering: the grid lies under the axes, and the curves and the note lie
    // over both.
    drawGrid(p, w, h);
    drawAxis(p, w, h);
    drawBackgroundCurve(p, w, h);
    drawPlots(p, w, h);
    drawNote(p, w);
}

void LMyFFTDraw::drawNote(QPainter& p, int w)
{
    if (m_note.isEmpty())
        return;
    const QFontMetrics fm(m_axisLabelFont.font);
    p.setFont(m_axisLabelFont.font);
    p.setPen(QColor(255, 80, 80));
    // Right-aligned 4 units in from the page's right edge, with the baseline at the ascent plus 3,
    // so the text's top sits 3 units below the top edge.
    p.drawText(w - 4 - fm.horizontalAdvance(m_note), 3 + fm.ascent(), m_note);
}

void LMyFFTDraw::drawGrid(QPainter& p, int w, int h)
{
    std::vector<int> rows;
    // The rows are computed once and shared by the grid lines and the ticks, so each tick lies on
    // its grid line; the count is capped so that a huge count cannot stall painting.
    for (double v :
         HorizontalGridValues(m_yMin, m_yMax, std::min(m_numHorzGrid, kMaxDrawnGridLines))) {
        const int row = TruncatePixel(ScreenY(v, m_yMin, m_yMax, h));
        // Values that map outside the page are dropped here rather than clipped later.
        if (row >= 0 && row < h)
            rows.push_back(row);
    }
    std::vector<int> columns;
    // Column positions come from the bin count and half rate, not from the grid-count property.
    for (double x : VerticalGridPositions(bins(), halfRate())) {
        const int column = TruncatePixel(ScreenX(x, m_xMin, m_xMax, w));
        if (column >= 0 && column < w)
            columns.push_back(column);
    }
    p.setPen(QPen(m_gridColor, 1));
    if (m_showHorzGrid) {
        for (int row : rows)
            p.drawLine(0, row, w - 1, row);
    }
    if (m_showVertGrid) {
        for (int column : columns)
            p.drawLine(column, 0, column, h - 1);
    }
    p.setPen(QPen(m_axisColor, 1));
    if (m_showHorzTicks && m_horzTickLength > 0) {
        for (int row : rows)
            p.drawLine(0, row, m_horzTickLength, row);
    }
    if (m_showVertTicks) {
        for (int column : columns)
            p.drawLine(column, h, column, h - m_vertTickLength - 2);
    }
}

void LMyFFTDraw::drawAxis(QPainter& p, int w, int h)
{
    p.setPen(QPen(m_axisColor, 1));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn at w - 1 and h - 1 so that its right and bottom lines fall inside the
    // page.
    p.drawRect(0, 0, w - 1, h - 1);
    const int zeroRow = TruncatePixel(ScreenY(0.0, m_yMin, m_yMax, h));
    // The zero line is skipped for an empty range (yMin equal to yMax) and whenever zero maps
    // outside the page.
    if (m_yMax != m_yMin && zeroRow >= 0 && zeroRow < h)
        p.drawLine(0, zeroRow, w - 1, zeroRow);
    const int zeroColumn = TruncatePixel(ScreenX(0.0, m_xMin, m_xMax, w));
    if (m_xMax != m_xMin && zeroColumn >= 0 && zeroColumn < w)
        p.drawLine(zeroColumn, 0, zeroColumn, h - 1);
}

void LMyFFTDraw::drawPlots(QPainter& p, int w, int h)
{
    for (const TPlotListMember& plot : m_plots)
        drawPlot(p, plot, w, h);
}

void LMyFFTDraw::drawPlot(QPainter& p, const TPlotListMember& plot, int w, int h)
{
    std::vector<PagePoint> points;
    // A negative count reserves nothing and the loop below adds no points.
    points.reserve(std::size_t(std::max(plot.count, 0)));
    // Reads x[i] and y[i] up to count, so count must not exceed the size of either vector.
    for (int i = 0; i < plot.count; ++i)
        points.push_back(
            {ScreenX(plot.x[i], m_xMin, m_xMax, w), ScreenY(plot.y[i], m_yMin, m_yMax, h)});
    p.setPen(QPen(plot.colour, 1));
    QPolygon polygon;
    // Each run from PolylineRuns is drawn as its own polyline, so points in different runs are
    // never joined.
    for (const std::vector<PagePoint>& run : PolylineRuns(points, w, h)) {
        polygon.resize(static_cast<int>(run.size()));
        for (std::size_t i = 0; i < run.size(); ++i)
            polygon[static_cast<int>(i)] = Pixel(run[i]);
        p.drawPolyline(polygon);
    }
}

void LMyFFTDraw::drawImmediateBlock(const GraphBlock& b)
{
    if (!isVisible())
        return;
    // The pages are fitted and a stale plot page is redrawn first, so the marker lands on a
    // current bitmap and is not wiped by a redraw that follows.
    preparePages();
    if (m_stalePages & PlotPage)
        drawPlotPage();
    if (m_plotPage.bitmap.isNull() ||
        IsFarOff({b.screenX, b.screenY}, m_plotPage.rect.width(), m_plotPage.rect.height()))
        return;
    QPainter p(&m_plotPage.bitmap);
    p.setPen(QPen(b.colour, 1));
    const QPoint c = b.pixel;
    // Shape 1 is a hatched circle and any other shape an empty square; these markers are larger
    // and drawn with a thinner pen than the ones drawBlocks stamps.
    if (b.shape == 1) {
        p.setBrush(QBrush(b.colour, Qt::DiagCrossPattern));
        p.drawEllipse(QRect(c - QPoint(5, 5), c + QPoint(5, 5)));
    } else {
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(c - QPoint(4, 4), c + QPoint(4, 4)));
    }
}

void LMyFFTDraw::drawBlocks()
{
    if (m_plotPage.bitmap.isNull())
        return;
    const int w = m_plotPage.rect.width();
    const int h = m_plotPage.rect.height();
    QPainter p(&m_plotPage.bitmap);
    for (const GraphBlock& b : m_blocks) {
        // The position is recomputed from plot units on every paint, so blocks follow the current
        // axis range.
        const PagePoint at{ScreenX(b.x, m_xMin, m_xMax, w), ScreenY(b.y, m_yMin, m_yMax, h)};
        // Unplaced, hidden and far-off blocks are skipped.
        if (!b.placed || b.hidden || IsFarOff(at, w, h))
            continue;
        const QPoint c = Pixel(at);
        p.setPen(QPen(b.colour, 5));
        if (b.shape == 1) {
            p.setBrush(QBrush(b.colour, Qt::DiagCrossPattern));
            p.drawEllipse(QRect(c - QPoint(3, 3), c + QPoint(3, 3)));
        } else {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRect(c - QPoint(2, 2), c + QPoint(2, 2)));
        }
    }
}

void LMyFFTDraw::drawXLabels()
{
    QPainter p;
    // The page is filled before the show check, so hiding the labels also wipes the labels drawn
    // earlier.
    if (!BeginPage(p, m_xLabelPage, m_background) || !layout().showXLabel)
        return;
    const QFontMetrics fm(m_axisLabelFont.font);
    p.setFont(m_axisLabelFont.font);
    p.setPen(m_axisLabelFont.colour);
    const int plotWidth = layout().plot.width();
    for (const AxisLabel& label :
         XLabels(bins(), halfRate(), m_xLabelFormat, m_xLabelPrecision, m_xLabelDigits)) {
        const QString text = QString::fromStdString(label.text);
        const int textWidth = fm.horizontalAdvance(text);
        // Centres the text on its column: at column 200 a text 30 units wide starts at 185.
        const int x =
            TruncatePixel(ScreenX(label.position, m_xMin, m_xMax, plotWidth)) - textWidth / 2;
        // A label is drawn as long as any part of it overlaps the page.
        if (x + textWidth >= 0 && x < m_xLabelPage.rect.width())
            p.drawText(x, 1 + fm.ascent(), text);
    }
}

void LMyFFTDraw::drawYLabels()
{
    QPainter p;
    if (!BeginPage(p, m_yLabelPage, m_background) || !layout().showYLabel)
        return;
    const QFontMetrics fm(m_axisLabelFont.font);
    p.setFont(m_axisLabelFont.font);
    p.setPen(m_axisLabelFont.colour);
    // Texts are right-aligned 2 units in from the page's right edge.
    const int right = m_yLabelPage.rect.width() - 2;
    // Uses the same capped count as drawGrid, so the labels come from the same number of rows as
    // the grid.
    for (const AxisLabel& label : YLabels(
             m_yMin, m_yMax, std::min(m_numHorzGrid, kMaxDrawnGridLines), layout().plot.height(),
             fm.height(), m_yLabelFormat, m_yLabelPrecision, m_yLabelDigits)) {
        const QString text = QString::fromStdString(label.text);
        p.drawText(right - fm.horizontalAdvance(text), TruncatePixel(label.position) + fm.ascent(),
                   text);
    }
}

void LMyFFTDraw::drawTitles()
{
    const GraphLayout& g = layout();
    // Each strip is filled with the background even when its title is hidden, which clears an old
    // title.
    auto page = [this](TPaintPage& target, bool show, const GraphFont& font, auto draw) {
        QPainter p;
        if (!BeginPage(p, target, m_background) || !show)
            return;
        p.setFont(font.font);
        p.setPen(font.colour);
        draw(p, target.rect.width(), target.rect.height());
    };
    page(m_plotTitlePage, g.showPlotTitle, m_plotTitleFont, [&](QPainter& p, int, int h) {
        // Centred over the plot area, not over the whole strip.
        p.drawText(QRect(g.plot.left, 0, g.plot.width(), h), Qt::AlignCenter, m_plotTitle);
    });
    page(m_xTitlePage, g.showXTitle, m_axisTitleFont, [&](QPainter& p, int w, int h) {
        p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, m_xTitle);
    });
    page(m_yTitlePage, g.showYTitle, m_axisTitleFont, [&](QPainter& p, int w, int h) {
        // Moves the origin to the bottom-left and turns by -90 degrees so the text reads upward;
        // the rectangle swaps w and h because after the turn the strip's height runs along x.
        p.translate(0, h);
        p.rotate(-90);
        p.drawText(QRect(0, 0, h, w), Qt::AlignCenter, m_yTitle);
    });
    // The right margin is never shown, so its page is only filled with the background.
    page(m_rightMarginPage, false, m_axisTitleFont, [](QPainter&, int, int) {});
}
