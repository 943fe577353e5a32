#include "app/editing/CurveGeometry.h"
#include "app/editing/ParameterEditing.h"
#include "app/pages/MainWidgets.h"
#include "app/support/EditingFixture.h"
#include "controls/Mypeq.h"
#include "link/Commands.h"
#include "model/Scales.h"
#include "response/GraphGeometry.h"
#include "response/Lmyfftdraw.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

using Bytes = std::vector<uint8_t>;
using namespace CurveGeometry;

// --- the arithmetic on its own ---------------------------------------------------------------

TEST(CurveGeometryTest, LevelsReachAndDraggedValues)
{
    const Frame frame{1100, 4096, -18, 18, 360, 180}; // 5 pixels per dB
    struct
    {
        int row;
        double gain;
        double level;
    } levels[] = {{0, 3, -18}, {60, 3, -6},  {60, -3, -5}, {61, 0, -6},  {62, 0, -5},  {66, 0, -5},
                  {120, 6, 6}, {120, -6, 7}, {180, 1, 18}, {-3, 0, -18}, {-10, 0, -20}};
    for (const auto& c : levels)
        EXPECT_EQ(Level(c.row, c.gain, frame), c.level) << c.row << " " << c.gain;

    EXPECT_TRUE(WithinGain(-6, 6));
    EXPECT_TRUE(WithinGain(-6, 4.5));
    EXPECT_FALSE(WithinGain(-6, 4));
    EXPECT_FALSE(WithinGain(6, 8));
    EXPECT_TRUE(WithinColumns(100, 104));
    EXPECT_FALSE(WithinColumns(100, 105));
    EXPECT_FALSE(WithinColumns(104, 99));
    EXPECT_FALSE(WithinColumns(100, 104, 1.25)); // 125 and 130
    EXPECT_EQ(HoverScale(96), 1.25);
    EXPECT_EQ(HoverScale(120), 1.0);

    const std::pair<double, int> gains[] = {{-18, 12}, {-12, 12}, {-6, 6},  {0, 0},
                                            {7, -7},   {12, -12}, {18, -12}};
    for (const auto& [level, gain] : gains)
        EXPECT_EQ(DraggedGain(level), gain) << level;

    EXPECT_EQ(XValue(0, frame), 1100);
    EXPECT_EQ(XValue(360, frame), 4096);
    // Back and forth loses at most the pixel that the truncation takes.
    for (int column : {0, 1, 123, 359})
        EXPECT_NEAR(PlotColumn(XValue(column, frame), frame), column, 1) << column;
    EXPECT_EQ(XValue(10, Frame{1100, 4096, -18, 18, 0, 0}), 1100);
}

// The row a marker is drawn on reads the marker's own gain back at every plot height where
// a dB is taller than a row, and so do the rows next to it where a dB spans three rows: a
// pointer resting on a marker does not change its gain.
TEST(CurveGeometryTest, TheRowsAtAMarkersCentreReadItsOwnGain)
{
    for (int height = 37; height <= 600; ++height) {
        const Frame frame{1100, 4096, -18, 18, 360, height};
        const int spread = height > 3 * 36 ? 1 : 0;
        for (int gain = -12; gain <= 12; ++gain) {
            const int centre =
                GraphGeometry::TruncatePixel(GraphGeometry::ScreenY(gain, -18, 18, height));
            // A band below 0 dB takes the row one dB lower.
            const int expected = gain < 0 ? std::max(gain - 1, -kMaxBandGain) : gain;
            for (int row = centre - spread; row <= centre + spread; ++row)
                ASSERT_EQ(DraggedGain(Level(row, gain, frame)), expected)
                    << "height " << height << " gain " << gain << " row " << row;
        }
    }
}

TEST(CurveGeometryTest, DraggedFrequencySnapsToTheIndexStepsAndStaysInRange)
{
    const auto grid = [](double hz) { return 4096.0 * std::log10(hz) / std::log10(24000.0); };
    EXPECT_FLOAT_EQ(DraggedFrequency(grid(1000.0)), Scales::FrequencyOfIndex(170));
    EXPECT_FLOAT_EQ(DraggedFrequency(grid(Scales::FrequencyOfIndex(100)) + 0.5),
                    Scales::FrequencyOfIndex(100));
    EXPECT_EQ(DraggedFrequency(0), 19.7); // 1 Hz
    EXPECT_EQ(DraggedFrequency(-1e9), 19.7);
    EXPECT_EQ(DraggedFrequency(4096), 20160.0); // 24 kHz
    EXPECT_EQ(DraggedFrequency(1e9), 20160.0);
    EXPECT_EQ(DraggedFrequency(std::nan("")), 19.7);
}

TEST(CurveGeometryTest, CandidatesHighestNumberFirst)
{
    EXPECT_EQ(Candidates(0, 7), std::vector<int>({12, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Candidates(1, 5), std::vector<int>({12, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Candidates(4, 3), std::vector<int>({18, 12, 2, 1, 0}));
    EXPECT_EQ(Candidates(2, 3), std::vector<int>({2, 1, 0}));
    EXPECT_EQ(Candidates(5, 3), std::vector<int>({2, 1, 0}));
    EXPECT_EQ(Candidates(0, 15), std::vector<int>({12, 6, 5, 4, 3, 2, 1, 0}));
}

// --- on the window's graphs -------------------------------------------------------------------

class CurveEditingTest : public EditingTest
{
protected:
    LMyFFTDraw* graph(const char* name) { return find<LMyFFTDraw>(name); }

    // Where a marker sits on the graph's widget.
    static QPoint markerAt(LMyFFTDraw* g, int marker)
    {
        return g->plotRect().topLeft() + g->GetBlockPos(marker);
    }

    // A point at a marker's column and at the row of a dB value on the graph's scale.
    static QPoint atDb(LMyFFTDraw* g, int marker, double db)
    {
        const int row = static_cast<int>(std::ceil(g->GetPlotHeight() * (18.0 - db) / 36.0));
        return QPoint(markerAt(g, marker).x(), g->plotRect().top() + row);
    }

    static void send(LMyFFTDraw* g, QEvent::Type type, QPoint at,
                     Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                      : type == QEvent::MouseMove        ? Qt::MouseButtons()
                                                                         : button;
        QMouseEvent event(type, QPointF(at), g->mapToGlobal(QPointF(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(g, &event);
    }
    static void press(LMyFFTDraw* g, QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        send(g, QEvent::MouseButtonPress, at, b);
    }
    static void move(LMyFFTDraw* g, QPoint at) { send(g, QEvent::MouseMove, at); }
    static void release(LMyFFTDraw* g, QPoint at, Qt::MouseButton b = Qt::LeftButton)
    {
        send(g, QEvent::MouseButtonRelease, at, b);
    }
};

TEST_F(CurveEditingTest, PressSelectsByReachAndOrder)
{
    LMyFFTDraw* mic = graph("fftInADraw");
    // NORMAL MIC: band 0 at index 46 and the high-pass handle at index 48, both on 0 dB,
    // a few pixels apart: the band wins.
    press(mic, markerAt(mic, 0));
    EXPECT_EQ(window->editing().selectedMarker, 0);
    // The same column far from the band's gain: only the handle qualifies.
    press(mic, atDb(mic, 0, 12));
    EXPECT_EQ(window->editing().selectedMarker, 12);
    // Band 3 (1 kHz) has no handle near it: 3 dB away is out of reach, 1 dB within.
    press(mic, atDb(mic, 3, 3));
    EXPECT_EQ(window->editing().selectedMarker, -1);
    press(mic, atDb(mic, 3, 1));
    EXPECT_EQ(window->editing().selectedMarker, 3);
    // Only the left button grabs.
    press(mic, markerAt(mic, 3), Qt::RightButton);
    EXPECT_EQ(window->editing().selectedMarker, -1);
    // Any release ends a drag.
    press(mic, markerAt(mic, 3));
    release(mic, markerAt(mic, 3), Qt::RightButton);
    EXPECT_EQ(window->editing().selectedMarker, -1);

    // Left of every marker on a graph without filter handles nothing is taken.
    LMyFFTDraw* main = graph("fftOut1Draw");
    press(main, main->plotRect().topLeft() + QPoint(2, main->GetPlotHeight() / 2));
    EXPECT_EQ(window->editing().selectedMarker, -1);
    EXPECT_TRUE(window->sent.empty());
}

TEST_F(CurveEditingTest, TwoBandsInReachTheLowerNumberWins)
{
    PresetRecord r = NormalRecord();
    r.inBPeq[1].freq = 150;
    r.inBPeq[2].freq = 151;
    load(r);
    LMyFFTDraw* music = graph("fftInBDraw");
    press(music, markerAt(music, 2));
    EXPECT_EQ(window->editing().selectedMarker, 1);
}

TEST_F(CurveEditingTest, DraggingABandSendsItsSnappedFrequencyAndWholeDbGain)
{
    LMyFFTDraw* mic = graph("fftInADraw");
    auto* peq = find<TMyPEQ>("peqInAPeq");
    press(mic, markerAt(mic, 3));
    ASSERT_EQ(window->editing().selectedMarker, 3);
    const QPoint target = atDb(mic, 3, 6) + QPoint(40, 0);
    move(mic, target);
    ASSERT_EQ(window->sent.size(), 1u);
    const SentCommand cmd = window->sent[0];
    EXPECT_EQ(cmd.code, CM_MCS_PEQ::kCode);
    ASSERT_EQ(cmd.data.size(), 9u);
    const int index = cmd.data[4] | (cmd.data[5] << 8);
    // NORMAL band 3: Q code 24, Peak; +6 dB is PEQ gain code 36.
    EXPECT_EQ(cmd.data, Bytes({0, 0, 3, 36, uint8_t(index), uint8_t(index >> 8), 24, 0, 0}));
    EXPECT_GT(index, 170);
    // The editor, the model, the curve and the marker all hold the snapped band.
    EXPECT_FLOAT_EQ(peq->GetFreqValue(3), Scales::FrequencyOfIndex(index));
    EXPECT_EQ(peq->GetGainValue(3), 6.0);
    EXPECT_EQ(window->model().peqBand(0, 0, 3), (PeqBand{36, uint16_t(index), 24, 0}));
    EXPECT_FLOAT_EQ(window->plot(0)->section(3).frequency, Scales::FrequencyOfIndex(index));
    EXPECT_EQ(window->plot(0)->section(3).gain, 6.0);
    EXPECT_EQ(mic->block(3).y, 6.0);
    // The pointer sits within the new frequency step.
    EXPECT_NEAR(mic->GetBlockPos(3).x(), target.x() - mic->plotRect().left(), 2);

    // Every move step sends again, also without leaving the step.
    move(mic, target);
    EXPECT_EQ(window->sent.size(), 2u);
    EXPECT_EQ(window->sent[1].data, cmd.data);

    // Beyond the +-12 dB rows the gain stops at 12 dB.
    move(mic, QPoint(target.x(), mic->plotRect().top()));
    EXPECT_EQ(window->sent.back().data[3], 48);
    move(mic, QPoint(target.x(), mic->plotRect().bottom() + 50));
    EXPECT_EQ(window->sent.back().data[3], 0);
    EXPECT_EQ(peq->GetGainValue(3), -12.0);

    release(mic, target);
    window->sent.clear();
    move(mic, target);
    EXPECT_TRUE(window->sent.empty());
}

// A band grabbed on the row of its drawn centre, or a row above or below it, and dragged
// straight sideways keeps its gain, on every graph.
TEST_F(CurveEditingTest, ASidewaysDragKeepsTheGainOnEveryGraph)
{
    const char* const graphs[] = {"fftInADraw",  "fftInBDraw",  "fftOut1Draw",
                                  "fftOut2Draw", "fftOut3Draw", "fftOut4Draw"};
    for (const int db : {0, 5, 12}) {
        const auto code = static_cast<uint8_t>(24 + 2 * db);
        PresetRecord r = NormalRecord();
        for (PeqBand* band : {&r.inAPeq[0], &r.inBPeq[0], &r.out1Peq[0], &r.out2Peq[0],
                              &r.out3Peq[0], &r.out4Peq[0]})
            band->gain = code;
        load(r);
        for (const char* name : graphs) {
            LMyFFTDraw* g = graph(name);
            for (const int offset : {0, -1, 1}) {
                const QPoint at = markerAt(g, 0) + QPoint(0, offset);
                ASSERT_TRUE(g->plotRect().contains(at)) << name;
                window->sent.clear();
                press(g, at);
                ASSERT_EQ(window->editing().selectedMarker, 0) << name;
                move(g, at);
                move(g, at + QPoint(4, 0));
                release(g, at + QPoint(4, 0));
                ASSERT_EQ(window->sent.size(), 2u) << name;
                for (const SentCommand& cmd : window->sent)
                    EXPECT_EQ(cmd.data[3], code)
                        << name << " at " << db << " dB, row offset " << offset;
            }
        }
    }
}

TEST_F(CurveEditingTest, ADraggedBandKeepsItsQStep)
{
    PresetRecord r = NormalRecord();
    r.inAPeq[3].q = 21; // 1.3, whose Q reads back as the code of 1.26
    load(r);
    LMyFFTDraw* mic = graph("fftInADraw");
    press(mic, markerAt(mic, 3));
    ASSERT_EQ(window->editing().selectedMarker, 3);
    move(mic, markerAt(mic, 3) + QPoint(10, 0));
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data[6], 21);
    EXPECT_EQ(window->model().peqBand(0, 0, 3).q, 21);
}

TEST_F(CurveEditingTest, NegativeBandsUseTheRowOneDbLower)
{
    PresetRecord r = NormalRecord();
    r.inAPeq[3].gain = 12; // -6 dB
    r.inAPeq[4].gain = 36; // +6 dB
    load(r);
    LMyFFTDraw* mic = graph("fftInADraw");
    const int row = mic->plotRect().top() +
                    static_cast<int>(std::ceil(mic->GetPlotHeight() * 16.0 / 36.0)); // +2 dB
    press(mic, markerAt(mic, 3));
    ASSERT_EQ(window->editing().selectedMarker, 3);
    move(mic, QPoint(markerAt(mic, 3).x(), row));
    release(mic, markerAt(mic, 3));
    press(mic, markerAt(mic, 4));
    ASSERT_EQ(window->editing().selectedMarker, 4);
    move(mic, QPoint(markerAt(mic, 4).x(), row));
    ASSERT_EQ(window->sent.size(), 2u);
    EXPECT_EQ(window->sent[0].data[3], 24 + 2 * 1); // was negative: +1 dB
    EXPECT_EQ(window->sent[1].data[3], 24 + 2 * 2); // was positive: +2 dB
}

TEST_F(CurveEditingTest, SubwooferBandStopsAt300_8Hz)
{
    LMyFFTDraw* sub = graph("fftOut3Draw");
    press(sub, markerAt(sub, 2));
    ASSERT_EQ(window->editing().selectedMarker, 2);
    move(sub, QPoint(sub->plotRect().right() + 200, atDb(sub, 2, 0).y()));
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({1, 2, 2, 24, 118, 0, 40, 0, 0}));
    EXPECT_EQ(Scales::IndexOfFrequency(find<TMyPEQ>("peqOut3Peq")->GetFreqValue(2)), 118);
    EXPECT_NEAR(window->plot(4)->section(2).frequency, 300.8, 1e-3);
}

TEST_F(CurveEditingTest, FilterHandlesMoveThroughTheirTrackBars)
{
    // MIC high-pass: dragged off the left end it switches off, and its handle rests at the
    // lowest corner on the 0 dB line.
    LMyFFTDraw* mic = graph("fftInADraw");
    press(mic, atDb(mic, 12, 12));
    ASSERT_EQ(window->editing().selectedMarker, 12);
    move(mic, QPoint(-1000, 3));
    EXPECT_EQ(find<QSlider>("tbInAHpFreq")->value(), 0);
    EXPECT_EQ(text("edInAHpFreq"), "  Bypass");
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].code, CM_MCS_HIGH_PASS::kCode);
    EXPECT_EQ(window->sent[0].data, Bytes({0, 0, 0, 0, 0}));
    EXPECT_NEAR(window->plot(0)->section(12).frequency, 20.146, 1e-3);
    EXPECT_EQ(mic->block(12).y, 0.0);
    move(mic, QPoint(-900, 3)); // the bar stays: the step sends the stored setting again
    ASSERT_EQ(window->sent.size(), 2u);
    EXPECT_EQ(window->sent[1].data, Bytes({0, 0, 0, 0, 0}));
    release(mic, QPoint(-900, 3));

    // Subwoofer handles keep within their bars' ranges.
    LMyFFTDraw* sub = graph("fftOut3Draw");
    window->sent.clear();
    press(sub, markerAt(sub, 18));
    ASSERT_EQ(window->editing().selectedMarker, 18);
    move(sub, QPoint(sub->width() + 500, 0));
    EXPECT_EQ(find<QSlider>("tbOut3LpFreq")->value(), 101);
    ASSERT_EQ(window->sent.size(), 1u);
    EXPECT_EQ(window->sent[0].data, Bytes({1, 2, 101, 0, 18}));
    EXPECT_NEAR(window->plot(4)->section(18).frequency, 203.06, 1e-2);
    release(sub, QPoint(0, 0));

    window->sent.clear();
    press(sub, markerAt(sub, 12));
    ASSERT_EQ(window->editing().selectedMarker, 12);
    move(sub, QPoint(sub->width() + 500, 0));
    EXPECT_EQ(find<QSlider>("tbOut3HpFreq")->value(), 61);
    EXPECT_EQ(window->sent.back().data, Bytes({1, 2, 61, 0, 18}));
    move(sub, QPoint(-500, 0));
    EXPECT_EQ(find<QSlider>("tbOut3HpFreq")->value(), 1);
    EXPECT_NEAR(window->plot(4)->section(12).frequency, 20.146, 1e-3);
}

TEST_F(CurveEditingTest, HoverShowsTheCrossHairOverAMarkerOnly)
{
    LMyFFTDraw* main = graph("fftOut1Draw");
    move(main, markerAt(main, 1));
    EXPECT_EQ(main->cursor().shape(), Qt::CrossCursor);
    move(main, atDb(main, 1, 9));
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
    // A handle reacts only near the 0 dB line, where it is drawn.
    LMyFFTDraw* sub = graph("fftOut3Draw");
    move(sub, markerAt(sub, 18));
    EXPECT_EQ(sub->cursor().shape(), Qt::CrossCursor);
    move(sub, atDb(sub, 18, 6));
    EXPECT_EQ(sub->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(window->sent.empty());
}

TEST_F(CurveEditingTest, OnlyResponseGraphsAreHandled)
{
    window->editing().selectedMarker = 3;
    window->fftInADrawMouseMove(find<QSlider>("tbInAGain"), Qt::NoModifier, 10, 10);
    window->fftInADrawMouseDown(window.get(), Qt::LeftButton, Qt::NoModifier, 10, 10);
    EXPECT_EQ(window->editing().selectedMarker, -1);
    window->editing().selectedMarker = 3;
    window->fftInADrawMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
    EXPECT_EQ(window->editing().selectedMarker, -1);
    EXPECT_TRUE(window->sent.empty());
}

TEST_F(CurveEditingTest, TheGraphKeepsThePointerWhileTheButtonIsHeld)
{
    window->widgets().pcMenuTab->setCurrentWidget(window->widgets().tsMic);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    LMyFFTDraw* mic = graph("fftInADraw");
    QWindow* handle = window->windowHandle();
    const auto inWindow = [&](QPoint onGraph) {
        return window->mapFromGlobal(mic->mapToGlobal(onGraph));
    };
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, inWindow(markerAt(mic, 3)));
    ASSERT_EQ(window->editing().selectedMarker, 3);
    // Over the PEQ editor below the graph, the drag goes on on the graph: bottom row, -12 dB.
    const QPoint below = inWindow(QPoint(markerAt(mic, 3).x(), mic->height() + 40));
    QTest::mouseMove(handle, below);
    ASSERT_FALSE(window->sent.empty());
    EXPECT_EQ(window->sent.back().data[3], 0);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(window->editing().selectedMarker, -1);
}

} // namespace
