// The other A/B slot's curve behind each graph, and the record-to-curve computation it is
// drawn from.
#include "app/editing/ChannelCurve.h"
#include "app/editing/EditActions.h"
#include "app/editing/OtherSlotCurves.h"
#include "app/editing/ParameterEditing.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/LazyPages.h"
#include "app/support/EditingFixture.h"
#include "controls/Mypeq.h"
#include "response/Lmyfftdraw.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace {

const char* const kGraphs[] = {"fftInADraw",  "fftInBDraw",  "fftOut1Draw",
                               "fftOut2Draw", "fftOut3Draw", "fftOut4Draw"};

// Shelves, bypassed bands, the gain and Q extremes, a switched-off high-pass, low and high
// corners: every step between a band's codes and its curve gets exercised.
PresetRecord variedRecord()
{
    PresetRecord r = NormalRecord();
    r.inAPeq[0] = {0, 10, 0, 1};     // -12 dB low shelf, lowest Q code
    r.inAPeq[1] = {48, 250, 100, 0}; // +12 dB peak, highest Q code
    r.inAPeq[4] = {37, 177, 61, 2};
    r.inAHighPass = {18, 0}; // off
    r.inBPeq[2] = {13, 200, 7, 0};
    r.inBHighPass = {18, 95};
    r.out1Peq[1] = {30, 299, 50, 2};
    r.out2Peq[0] = {5, 1, 33, 1};
    r.out3Peq[2] = {40, 60, 80, 0};
    r.out3HighPass = {18, 20};
    r.out3LowPass = {18, 80};
    r.out4Peq[0] = {44, 140, 20, 0};
    r.peqBypass = {0x12, 0x04, 0x00, 0x01, 0x02, 0x04};
    return r;
}

class ABCurves : public EditingTest
{
protected:
    LMyFFTDraw* graph(int channel) { return find<LMyFFTDraw>(kGraphs[channel]); }

    /// The total the graph draws for the settings shown.
    std::vector<double> shown(int channel)
    {
        const TPlotListMember* total = graph(channel)->findPlot(Plot::kTotalPlotNumber);
        return total ? total->y : std::vector<double>();
    }

    std::vector<double> behind(int channel)
    {
        const TPlotListMember* curve = graph(channel)->backgroundCurve();
        return curve ? curve->y : std::vector<double>();
    }

    void switchAB() { QTest::mouseClick(window->editActions().abButton(), Qt::LeftButton); }

    static void enter(QLineEdit* box, const QString& entry)
    {
        box->setText(entry);
        QTest::keyClick(box, Qt::Key_Return);
    }

    static void press(LMyFFTDraw* g, QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), g->mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g, &event);
    }
};

TEST_F(ABCurves, CurveOfARecordIsTheGraphsOwnTotal)
{
    for (const PresetRecord& r : {NormalRecord(), variedRecord()}) {
        load(r);
        for (int channel = 0; channel < 6; ++channel) {
            ASSERT_EQ(shown(channel).size(), 4096u) << channel;
            EXPECT_EQ(ChannelCurve::totalOfRecord(record(), channel), shown(channel)) << channel;
        }
    }
    // Edits made on the band editor go the same way.
    enter(find<TMyPEQ>("peqOut2Peq")->gainEdit(1), QStringLiteral("-7.5"));
    enter(find<TMyPEQ>("peqInAPeq")->frequencyEdit(3), QStringLiteral("2.5K"));
    EXPECT_EQ(ChannelCurve::totalOfRecord(record(), 3), shown(3));
    EXPECT_EQ(ChannelCurve::totalOfRecord(record(), 0), shown(0));
    EXPECT_TRUE(ChannelCurve::totalOfRecord(record(), 6).empty());
}

TEST_F(ABCurves, AGraphBuiltAfterASwitchShowsTheOtherSlotToo)
{
    ASSERT_FALSE(LazyPages::of(*window)->isBuilt(window->widgets().tsMic));
    switchAB();
    // Looking the graphs up builds their pages now, after the switch.
    for (int channel = 0; channel < 6; ++channel) {
        ASSERT_NE(graph(channel)->backgroundCurve(), nullptr) << channel;
        EXPECT_EQ(behind(channel), shown(channel)) << channel;
    }
}

TEST_F(ABCurves, EachGraphShowsTheOtherSlotBehindItsCurveAndFollowsEverySwitch)
{
    for (int channel = 0; channel < 6; ++channel)
        EXPECT_EQ(graph(channel)->backgroundCurve(), nullptr) << channel;

    // The first switch copies the settings: the other slot's curve is the curve shown.
    switchAB();
    for (int channel = 0; channel < 6; ++channel) {
        EXPECT_EQ(behind(channel), shown(channel)) << channel;
        ASSERT_NE(graph(channel)->backgroundCurve(), nullptr);
        EXPECT_EQ(graph(channel)->backgroundCurve()->colour, OtherSlotCurves::colour());
    }
    const QColor faint = OtherSlotCurves::colour();
    EXPECT_LT(faint.alpha(), 255);
    EXPECT_EQ(faint.rgb(), QColor(0, 255, 255).rgb());

    const std::vector<double> micA = shown(0);
    enter(find<TMyPEQ>("peqInAPeq")->gainEdit(3), QStringLiteral("6"));
    const std::vector<double> micB = shown(0);
    ASSERT_NE(micA, micB);
    EXPECT_EQ(behind(0), micA) << "an edit leaves the other slot alone";

    switchAB(); // A shown, B behind
    EXPECT_EQ(shown(0), micA);
    EXPECT_EQ(behind(0), micB);
    for (int channel = 1; channel < 6; ++channel)
        EXPECT_EQ(behind(channel), shown(channel)) << channel;

    switchAB(); // B shown, A behind
    EXPECT_EQ(shown(0), micB);
    EXPECT_EQ(behind(0), micA);
}

TEST_F(ABCurves, TheCurveBehindNeverTakesAPress)
{
    switchAB();
    enter(find<TMyPEQ>("peqInAPeq")->gainEdit(3), QStringLiteral("6"));
    switchAB();
    switchAB(); // band 3 at +6 dB shown, the 0 dB curve of A behind it
    LMyFFTDraw* mic = graph(0);
    const QPoint marker = mic->plotRect().topLeft() + mic->GetBlockPos(3);
    // On the curve behind, at the band's column and 0 dB, six dB from the marker: nothing.
    const int zeroRow = mic->plotRect().top() + mic->GetPlotHeight() / 2;
    press(mic, QPoint(marker.x(), zeroRow));
    EXPECT_EQ(window->editing().selectedMarker, -1);
    // On the marker's drawn centre: the band.
    press(mic, marker);
    EXPECT_EQ(window->editing().selectedMarker, 3);
}

} // namespace
