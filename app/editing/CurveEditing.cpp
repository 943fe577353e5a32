// Grabbing and dragging the band markers and filter handles on the six response graphs.
#include "app/common/ChannelNames.h"
#include "app/common/ControlLookup.h"
#include "app/editing/CurveGeometry.h"
#include "app/editing/ParameterEditing.h"
#include "controls/Mypeq.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"
#include "response/Lmyfftdraw.h"

#include <QAbstractSlider>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

using namespace CurveGeometry;

namespace {

// Hands the graphs' mouse events to the three curve editing handlers. Qt keeps delivering the
// moves and the release to the graph that took the press, wherever the pointer goes, so a
// drag always ends on its own graph.
class GraphMouse : public QObject
{
public:
    explicit GraphMouse(ParameterEditing* editing) : QObject(editing), m_editing(editing) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            m_editing->mouseDown(watched, e->button(), at.x(), at.y());
            break;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            m_editing->mouseMove(watched, at.x(), at.y());
            break;
        }
        case QEvent::MouseButtonRelease:
            m_editing->mouseUp();
            break;
        default:
            break;
        }
        return false;
    }

private:
    ParameterEditing* m_editing;
};

// A graph under the pointer with its channel, PEQ editor and plot area.
struct Target
{
    LMyFFTDraw* graph = nullptr;
    TMyPEQ* peq = nullptr;
    Plot* plot = nullptr;
    int channel = -1;
    Frame frame;
    int column = 0; //!< pointer column on the plot area
    int row = 0;    //!< pointer row on the plot area

    int bandCount() const { return std::min(peq->GetChannelNumber(), Plot::kBandSlots); }
    double xValue() const { return XValue(column, frame); }
    int plotColumn() const { return PlotColumn(xValue(), frame); }
    // Whether the marker was placed and its column is within reach of the pointer's.
    bool reaches(int marker, double scale = 1.0) const
    {
        return graph->block(marker).placed &&
               WithinColumns(plotColumn(), graph->GetBlockPos(marker).x(), scale);
    }
};

std::optional<Target> targetOf(const ParameterEditing& editing, QObject* sender, int x, int y)
{
    Target t;
    t.channel = editing.bindings().channelOfGraph(sender);
    if (t.channel < 0)
        return std::nullopt;
    const ChannelWidgets widgets = editing.bindings().channel(t.channel);
    t.graph = widgets.graph;
    t.peq = widgets.peq;
    t.plot = editing.plot(t.channel);
    Q_ASSERT(t.peq && t.plot);
    if (!t.peq || !t.plot)
        return std::nullopt;
    t.frame = {t.graph->XMin(), t.graph->XMax(),         t.graph->YMin(),
               t.graph->YMax(), t.graph->GetPlotWidth(), t.graph->GetPlotHeight()};
    // Measured from where the graph really draws its plot area, so the reach matches the
    // markers as they are seen whatever the fonts.
    const QPoint origin = t.graph->plotRect().topLeft();
    t.column = x - origin.x();
    t.row = y - origin.y();
    return t;
}

void dragBand(ParameterEditing& editing, const Target& t, int band)
{
    if (band >= t.bandCount())
        return;
    const int gain = DraggedGain(Level(t.row, t.peq->GetGainValue(band), t.frame));
    double hz = DraggedFrequency(t.xValue());
    if (t.channel == Out3)
        hz = std::min(hz, kSubwooferTopHz);
    const double q = t.peq->GetQValue(band);
    const int type = t.peq->GetTypeValue(band);
    const bool bypass = t.peq->GetBypassValue(band);
    {
        // This step recomputes, stores and sends the band itself; the editor's own change
        // notifications would only send the half-moved band first.
        const QSignalBlocker quiet(t.peq);
        t.peq->SetFreqValue(band, static_cast<float>(hz));
        t.peq->SetGainValue(band, static_cast<float>(gain));
    }
    editing.showBand(t.channel, band, gain, hz, q, type, bypass);
    editing.redraw(t.channel);

    PeqBand value;
    value.gain = static_cast<uint8_t>(std::clamp(Scales::PeqGainCodeOfDb(gain), 0, 255));
    value.freq =
        static_cast<uint16_t>(std::clamp(Scales::IndexOfFrequency(hz), 0, Scales::kFreqIndexMax));
    value.q = static_cast<uint8_t>(std::clamp(t.peq->qPosition(band), 0, Scales::kQCodeMax));
    value.type = static_cast<uint8_t>(std::clamp(type, 0, 255));
    editing.model().SetPeqBand(ChannelNames::groupOf(t.channel), ChannelNames::numberOf(t.channel),
                               band, value, bypass);
}

void dragHandle(ParameterEditing& editing, const Target& t, int handle)
{
    const bool lowPass = handle == kLowPassHandle;
    const Binding* row =
        editing.bindings().row(lowPass ? Param::LowPass : Param::HighPass, t.channel);
    auto* bar = row ? qobject_cast<QAbstractSlider*>(row->control) : nullptr;
    // Only the channels that place the handle have its bar.
    if (!bar)
        return;
    const int before = bar->value();
    // The bar keeps within its range; when it moves, its handler shows the corner,
    // rebuilds the filter and stores and sends it.
    bar->setValue(Scales::IndexOfFrequency(DraggedFrequency(t.xValue())));
    if (bar->value() == before) {
        const int group = ChannelNames::groupOf(t.channel);
        const int number = ChannelNames::numberOf(t.channel);
        LUnitControl& model = editing.model();
        if (lowPass)
            model.SetLowPass(group, number, model.lowPass(group, number).type, bar->value());
        else
            model.SetHighPass(group, number, model.highPass(group, number).type, bar->value());
    }
    editing.redraw(t.channel);
}

} // namespace

void ParameterEditing::connectCurveEditing(const std::vector<int>& newChannels)
{
    if (newChannels.empty())
        return;
    auto* mouse = new GraphMouse(this);
    for (int channel : newChannels)
        if (LMyFFTDraw* graph = m_table.channel(channel).graph) {
            // Moves without a button give the hover feedback.
            graph->setMouseTracking(true);
            graph->installEventFilter(mouse);
        }
}

void ParameterEditing::mouseDown(QObject* sender, Qt::MouseButton button, int x, int y)
{
    selectedMarker = -1;
    const auto t = targetOf(*this, sender, x, y);
    if (!t || button != Qt::LeftButton)
        return;
    // Lower numbers are tried last and win: bands before handles, the lowest band first.
    for (int marker : Candidates(t->channel, t->bandCount())) {
        if (!t->reaches(marker))
            continue;
        if (IsBand(marker)) {
            const double gain = t->peq->GetGainValue(marker);
            if (!WithinGain(Level(t->row, gain, t->frame), gain))
                continue;
        }
        selectedMarker = marker;
    }
}

void ParameterEditing::mouseMove(QObject* sender, int x, int y)
{
    const auto t = targetOf(*this, sender, x, y);
    if (!t)
        return;
    if (selectedMarker == kLowPassHandle || selectedMarker == kHighPassHandle) {
        dragHandle(*this, *t, selectedMarker);
        return;
    }
    if (IsBand(selectedMarker)) {
        dragBand(*this, *t, selectedMarker);
        return;
    }
    // Nothing grabbed: a cross-hair over a marker that a press would take. Handles are
    // drawn on the 0 dB line, so they react only near it.
    const double scale = HoverScale(t->graph->logicalDpiX());
    Qt::CursorShape shape = Qt::ArrowCursor;
    for (int marker : Candidates(t->channel, t->bandCount())) {
        const double gain = IsBand(marker) ? t->peq->GetGainValue(marker) : 0.0;
        if (t->reaches(marker, scale) && WithinGain(Level(t->row, gain, t->frame), gain)) {
            shape = Qt::CrossCursor;
            break;
        }
    }
    t->graph->setCursor(shape);
}

void ParameterEditing::mouseUp()
{
    selectedMarker = -1;
}
