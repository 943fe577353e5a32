#include "QtBenchMain.h"
#include "app/editing/ParameterEditing.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "link/Lcomm.h"
#include "response/Lmyfftdraw.h"
#include "tests/support/SilentPrompts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

namespace {

void sendMove(LMyFFTDraw* graph, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), graph->mapToGlobal(QPointF(at)), Qt::NoButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(graph, &event);
}

// One drag step of a MIC band: the move event through the window's handler (editor, curve,
// model, the command handed to an open link) and the graph repainted.
void BM_MicBandDragStep(benchmark::State& state)
{
    // A pseudo-terminal stands in for the port: the link is open and takes every command;
    // with no unit answering, the later ones replace each other in its queue.
    int master = -1;
    int slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    // Nothing is asked during the benchmark; any question would be a fault, so it is refused.
    SilentPrompts prompts;
    TfmMain window(prompts);
    if (!window.replaceLink().Open(name)) {
        state.SkipWithError("link did not open");
        return;
    }
    window.widgets().pcMenuTab->setCurrentWidget(window.widgets().tsMic);
    window.show();
    QApplication::processEvents();

    auto* graph = window.findControl<LMyFFTDraw>(QStringLiteral("fftInADraw"));
    const QPoint origin = graph->plotRect().topLeft();
    const QPoint band = origin + graph->GetBlockPos(3);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(band), graph->mapToGlobal(QPointF(band)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &press);
    if (window.editing().selectedMarker != 3) {
        state.SkipWithError("band not grabbed");
        return;
    }
    // Back and forth across a few frequency steps and dB rows, so every step changes the band.
    int step = 0;
    for (auto _ : state) {
        const int offset = (step++ % 16) - 8;
        sendMove(graph, band + QPoint(3 * offset, 2 * offset), Qt::LeftButton);
        graph->repaint();
    }
    window.link()->Close();
    ::close(master);
    ::close(slave);
}
BENCHMARK(BM_MicBandDragStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithWidgets(argc, argv);
}
