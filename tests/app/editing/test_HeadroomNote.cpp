// The headroom note on a channel's graph follows the band gains the user sets.
#include "app/support/EditingFixture.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "response/Lmyfftdraw.h"

namespace {

// Each arrow step is 0.5 dB: one step up is not yet worth a note, two are; stepping back
// down takes the note away again.
TEST_F(EditingTest, GraphNoteFollowsABandGainUpAndDown)
{
    auto* peq = find<TMyPEQ>("peqInAPeq");
    auto* graph = find<LMyFFTDraw>("fftInADraw");
    EXPECT_TRUE(graph->Note().isEmpty()) << graph->Note().toStdString();
    peq->gainUpDown(2)->click(LUpDown::Up);
    EXPECT_TRUE(graph->Note().isEmpty()) << graph->Note().toStdString();
    peq->gainUpDown(2)->click(LUpDown::Up);
    EXPECT_EQ(graph->Note(), QStringLiteral("+1.0 dB above 0 dB"));
    for (int step = 0; step < 4; ++step)
        peq->gainUpDown(2)->click(LUpDown::Up);
    EXPECT_EQ(graph->Note(), QStringLiteral("+3.0 dB above 0 dB"));
    for (int step = 0; step < 5; ++step)
        peq->gainUpDown(2)->click(LUpDown::Down);
    EXPECT_TRUE(graph->Note().isEmpty()) << graph->Note().toStdString();
    EXPECT_TRUE(find<LMyFFTDraw>("fftInBDraw")->Note().isEmpty());
}

} // namespace
