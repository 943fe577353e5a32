/*
 * Builds the channel pages' controls with their names, Tags and design geometry, binds sliders and
 * up-downs into a BindingTable, and lets pages grow past their design size. fixDesignSize measures
 * what the window adds around its page control and sets the page control's minimum so that the
 * window's minimum equals the design size. A BarWatch then re-activates the window's layout
 * whenever a tool bar or status bar is shown or hidden. stretchWith hangs a PageStretch on a
 * panel. On each resize it compares the enclosing QTabWidget with that minimum and places the
 * panel's direct children through StretchPlan.
 */
#include "app/pages/PageBuilder.h"

#include "app/common/ControlLookup.h"
#include "app/editing/EditingRows.h"
#include "controls/Lmytrackbar.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"
#include "widgets/InstrumentPanel.h"

#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace PageBuilder {

namespace {

// Width of every bar sliderColumn places, centred in its column whatever the column's width.
constexpr int kSliderWidth = 45;
constexpr int kGap = 3;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// Uses QRect's inclusive right edge: a rect at x 10, width 20 has right 29, so one starting at x
// 30 counts as side by side, but one starting at x 29 does not.
bool sideBySide(const QRect& left, const QRect& right)
{
    return right.left() > left.right();
}

// The vertical ranges overlap by at least one pixel row; with inclusive bottoms, a rect ending at
// 29 and one starting at 30 share no row.
bool shareRows(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Places the panel's controls for the room the panel has beyond its design size. The design
// places are taken when the panel first grows, before anything has moved them.
class PageStretch : public QObject
{
public:
    // The plan is taken from the graph's and editor's geometry here, so this must run after they
    // sit at their design places. A null peq leaves an invalid rect, which graphAt treats as
    // having no side-by-side partner. The panel is the QObject parent, so the filter dies with it.
    PageStretch(QWidget* panel, QWidget* graph, QWidget* peq)
        : QObject(panel), m_panel(panel), m_graph(graph), m_peq(peq)
    {
        m_plan.graph = graph->geometry();
        m_plan.peq = peq ? peq->geometry() : QRect();
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returns false so the panel still gets its own resize event.
        if (watched == m_panel && event->type() == QEvent::Resize)
            place();
        return false;
    }

private:
    // Searches up from the panel's grandparent for the nearest QTabWidget. Until fixDesignSize
    // gives that widget a minimum, the minimum is empty and nothing moves.
    void place()
    {
        // The page control's minimum is its design size; the panel keeps a fixed inset in it.
        const QWidget* pages =
            m_panel->parentWidget() ? m_panel->parentWidget()->parentWidget() : nullptr;
        while (pages && !qobject_cast<const QTabWidget*>(pages))
            pages = pages->parentWidget();
        if (!pages || pages->minimumSize().isEmpty())
            return;
        const QSize design = pages->minimumSize();
        // The snapshot is taken once, on the first resize with a design size, so later resizes
        // start from design places, not from places already moved. Children added after that are
        // not in the map and stay where they are.
        if (m_design.isEmpty()) {
            for (QWidget* child : m_panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                m_design.insert(child, child->geometry());
        }
        // These are negative when the page control is smaller than its minimum; StretchPlan clamps
        // them to 0, so controls never shrink or move left.
        const int dx = pages->width() - design.width();
        const int dy = pages->height() - design.height();
        for (auto it = m_design.cbegin(); it != m_design.cend(); ++it) {
            QWidget* child = it.key();
            // The graph and the editor use the plan's rectangles rather than their snapshot
            // entries.
            if (child == m_graph)
                child->setGeometry(m_plan.graphAt(dx, dy));
            else if (child == m_peq)
                child->setGeometry(m_plan.peqAt(dx, dy));
            else
                child->setGeometry(m_plan.controlAt(it.value(), dx, dy));
        }
    }

    QWidget* m_panel;
    QWidget* m_graph;
    QWidget* m_peq;
    StretchPlan m_plan;
    QHash<QWidget*, QRect> m_design;
};

// The window's minimum follows its bars at once, not at the next layout pass, so a window
// made shorter by a bar's height right after hiding it is not held at its old minimum.
class BarWatch : public QObject
{
public:
    explicit BarWatch(QWidget* window) : QObject(window), m_window(window) {}

protected:
    // Invalidating and then activating recomputes the window's minimum at once, so hiding a bar
    // lowers it before the user's next resize.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only a bar shown or hidden on its own: when the window shows with its bars, its
        // layout is set up once anyway.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            if (QLayout* layout = m_window->layout()) {
                layout->invalidate();
                layout->activate();
            }
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

// Example: graph right 399, editor starting at x 410 on its right, dx 101. The graph gets 101/2 =
// 50 more width and all of dy in height; without an editor beside it, it gets all 101.
QRect StretchPlan::graphAt(int dx, int dy) const
{
    dx = std::max(dx, 0);
    dy = std::max(dy, 0);
    const int wider = peq.isValid() && sideBySide(graph, peq) ? dx / 2 : dx;
    return graph.adjusted(0, 0, wider, dy);
}

// Side by side, the editor shifts right by the graph's share and takes the remainder, so an odd dx
// loses no pixel: dx 101 gives shift 50 and 51 more width. Otherwise it takes the full dx and
// moves down by dy only when its top lies below the graph.
QRect StretchPlan::peqAt(int dx, int dy) const
{
    dx = std::max(dx, 0);
    dy = std::max(dy, 0);
    if (sideBySide(graph, peq)) {
        const int graphWider = dx / 2;
        return peq.translated(graphWider, 0).adjusted(0, 0, dx - graphWider, 0);
    }
    return peq.translated(0, peq.top() > graph.bottom() ? dy : 0).adjusted(0, 0, dx, 0);
}

// A control moves right by the largest growth of the graph or editor that sits left of it on a
// shared row, and down by dy when its top is below the graph. It never resizes. Example: graph
// right 399, no editor, control at x 420 on the graph's rows, dx 100: it moves 100 to the right.
QRect StretchPlan::controlAt(const QRect& design, int dx, int dy) const
{
    dx = std::max(dx, 0);
    dy = std::max(dy, 0);
    int right = 0;
    const std::pair<QRect, QRect> grown[] = {{graph, graphAt(dx, dy)}, {peq, peqAt(dx, dy)}};
    for (const auto& [was, now] : grown) {
        if (was.isValid() && sideBySide(was, design) && shareRows(was, design))
            right = std::max(right, now.right() - was.right());
    }
    const int down = design.top() > graph.bottom() ? dy : 0;
    return design.translated(right, down);
}

void stretchWith(QWidget* panel, QWidget* graph, QWidget* peq)
{
    // The filter is parented to the panel, so no pointer is kept.
    new PageStretch(panel, graph, peq);
}

void fixDesignSize(QWidget* window, QWidget* pages, const QSize& design)
{
    if (!window || !pages)
        return;
    // What the window adds around its pages: measured with pages far larger than any
    // window, so that nothing else decides the window's minimum.
    constexpr int kProbe = 4000;
    // Each child's geometry and layout is invalidated so that minimumSizeHint is recomputed from
    // the new page minimum rather than from a cached value.
    const auto measure = [&](const QSize& pagesSize) {
        pages->setMinimumSize(pagesSize);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            w->updateGeometry();
            if (QLayout* layout = w->layout())
                layout->invalidate();
        }
        if (QLayout* layout = window->layout())
            layout->invalidate();
        return window->minimumSizeHint();
    };
    // Example: if the probe gives a window hint of 4010 by 4090, the chrome around the pages is 10
    // by 90, so a design of 800 by 600 gives the pages a minimum of 790 by 510.
    const QSize around = measure(QSize(kProbe, kProbe)) - QSize(kProbe, kProbe);
    // Called for its side effect: it leaves the pages with the minimum that makes the window's
    // minimum the design size.
    measure(design - around);
    auto* watch = new BarWatch(window);
    // Only the bars that exist at this call are watched.
    for (QWidget* bar : window->findChildren<QToolBar*>())
        bar->installEventFilter(watch);
    for (QWidget* bar : window->findChildren<QStatusBar*>())
        bar->installEventFilter(watch);
}

InstrumentPanel* titledPanel(QWidget* page, const char* name, const QString& title)
{
    auto* panel = new InstrumentPanel(page);
    panel->setObjectName(QLatin1String(name));
    panel->setTitle(title);
    // The layout goes on the page itself, with 2-pixel margins, so the panel follows the page's
    // size.
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(2, 2, 2, 2);
    fill->addWidget(panel);
    return panel;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Vertical centring is always added to whatever horizontal alignment is asked for.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* valueBox(QWidget* parent, const char* name, int tag, const QString& text,
                    const QRect& geometry)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    // Without focus the read-only box is skipped by tabbing and cannot take keyboard focus from a
    // click.
    box->setFocusPolicy(Qt::NoFocus);
    box->setGeometry(geometry);
    setTag(box, tag);
    return box;
}

LMyTrackBar* slider(QWidget* parent, const char* name, int tag, int min, int max,
                    const QRect& geometry, bool gate)
{
    auto* bar = new LMyTrackBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(min, max);
    // Integer division toward zero, as a new bar places itself.
    bar->setValue((min + max) / 2);
    bar->setTickPosition(QSlider::TicksBothSides);
    // A tick per arrow step would paint long ranges solid; about twenty ticks stay readable.
    bar->setTickInterval(qMax(10, (max - min) / 20));
    bar->setThumbLength(25);
    bar->setLineLength(10);
    bar->setThumbColor(gate ? QColor(0, 0, 255) : QColor(192, 192, 192));
    bar->setGeometry(geometry);
    setTag(bar, tag);
    return bar;
}

// Example with column y 0, height 200, extraBelow 0, endRoom 0: the caption covers 0..15, the bar
// starts at 19, the box starts at 200 - 22 = 178, and the bar is 178 - 3 - 19 = 156 high. Without
// a text function, the box starts empty.
LMyTrackBar* sliderColumn(BindingTable& table, Bind bind, QWidget* parent, const SliderSpec& def,
                          const QRect& column, int extraBelow, int endRoom)
{
    if (def.caption)
        caption(parent, def.caption, def.captionText,
                QRect(column.x(), column.y(), column.width(), kCaptionHeight));
    const int barTop = column.y() + kCaptionHeight + kGap + endRoom;
    // bottom() + 1 is the column's exclusive bottom edge.
    const int boxTop = column.bottom() + 1 - extraBelow - kBoxHeight;
    const QRect barRect(column.x() + (column.width() - kSliderWidth) / 2, barTop, kSliderWidth,
                        boxTop - kGap - endRoom - barTop);
    LMyTrackBar* bar = slider(parent, def.bar, def.tag, def.min, def.max, barRect, def.gate);
    const QString text = def.text ? fromStd(def.text(bar->value())) : QString();
    QLineEdit* box = valueBox(parent, def.box, def.tag, text,
                              QRect(column.x() + 2, boxTop, column.width() - 4, kBoxHeight));
    table.add(EditingRows::make(bind.param, bind.channel, bar, box, def.text));
    return bar;
}

LUpDown* limitColumn(BindingTable& table, Param param, QWidget* parent, const char* captionName,
                     const QString& captionText, const char* upDown, const char* box, int tag,
                     const QRect& column)
{
    caption(parent, captionName, captionText,
            QRect(column.x(), column.y(), column.width(), kCaptionHeight));
    auto* ud = new LUpDown(parent);
    ud->setObjectName(QLatin1String(upDown));
    ud->setRange(-90, 24);
    ud->setPosition(0);
    setTag(ud, tag);
    const int udHeight = 48;
    // Example: a column at y 0, height 200 has its middle at 100. The up-down spans 52..99 and the
    // box starts at 103.
    const int middle = column.y() + column.height() / 2;
    ud->setGeometry(column.x() + (column.width() - 24) / 2, middle - udHeight, 24, udHeight);
    QLineEdit* value =
        valueBox(parent, box, tag, fromStd(Scales::LimitTextRefreshed(ud->position())),
                 QRect(column.x() + 2, middle + kGap, column.width() - 4, kBoxHeight));
    // The tag doubles as the binding's channel.
    table.add(EditingRows::make(param, tag, ud, value));
    return ud;
}

void bindChannel(BindingTable& table, int channel, LMyFFTDraw* graph, TMyPEQ* peq)
{
    table.addChannel(channel, graph, peq);
}

LMyFFTDraw* graph(QWidget* parent, const char* name, int tag, const QRect& geometry, double xMin,
                  double xMax)
{
    auto* draw = new LMyFFTDraw(parent);
    draw->setObjectName(QLatin1String(name));
    setTag(draw, tag);
    draw->setGeometry(geometry);
    draw->SetFFTNuimber(LMyFFTDraw::n4096);
    draw->SetYAutoScale(false);
    draw->SetXAutoScale(false);
    draw->SetYMax(18);
    draw->SetYMin(-18);
    draw->SetXMax(xMax);
    draw->SetXMin(xMin);
    draw->SetNumHorzGrid(5);
    draw->SetAxisColor(QColor(0, 255, 0));
    draw->SetGridColor(QColor(0, 128, 0));
    draw->SetShowXTitle(false);
    draw->SetShowYTitle(false);
    draw->SetShowPlotTitle(false);
    // The design's 8-point sans serif: 11 pixels high at the usual 96 dots per inch.
    QFont font = draw->font();
    // A pixel size keeps the graph's text the same height whatever the screen's DPI.
    font.setPixelSize(11);
    const GraphFont lime{font, QColor(0, 255, 0)};
    draw->SetPlotTitleFont(lime);
    draw->SetAxisTitleFont(lime);
    draw->SetAxisLabelFont(lime);
    return draw;
}

TMyPEQ* peq(QWidget* parent, const char* name, int tag, int bands, const QRect& geometry,
            const QString& caption)
{
    auto* editor = new TMyPEQ(parent);
    editor->setObjectName(QLatin1String(name));
    setTag(editor, tag);
    editor->setTitle(caption);
    editor->setGeometry(geometry);
    editor->SetChannelNumber(bands);
    return editor;
}

QGroupBox* group(QWidget* parent, const char* name, const QString& title, const QRect& geometry)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

PositionText gainText()
{
    // The position is first turned into a gain code, and the text is made from that code.
    return [](int position) { return Scales::GainText(Scales::GainCodeOfPosition(position)); };
}

PositionText negatedText(std::string (*text)(int))
{
    // A bar at position 5 shows text(-5).
    return [text](int position) { return text(-position); };
}

PositionText delayMsText()
{
    return [](int position) { return Scales::DelayMsText(-position); };
}

} // namespace PageBuilder
