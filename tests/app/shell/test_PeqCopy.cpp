// Copy PEQ on the main window, driven with keys as a user does.
#include "app/shell/PeqCopy.h"
#include "app/shell/PeqCopyDialog.h"
#include "app/support/EditingFixture.h"
#include "controls/Mypeq.h"
#include "link/Commands.h"
#include "model/Scales.h"
#include "response/Fprocess.h"
#include "response/Lmyfftdraw.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

class PeqCopy : public EditingTest
{
protected:
    /// Triggers Copy PEQ and runs act on its dialog inside the dialog's own event loop; a
    /// deadline closes it so that a failing test cannot hang the run.
    bool whileDialog(const std::function<void(PeqCopyDialog&)>& act)
    {
        bool seen = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<PeqCopyDialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (!dialog)
                return;
            QTimer::singleShot(10000, dialog, &QDialog::reject);
            act(*dialog);
        });
        window->findChild<QAction*>(QStringLiteral("CopyPeq"))->trigger();
        return seen;
    }

    static QComboBox* combo(PeqCopyDialog& d, const char* name)
    {
        return d.findChild<QComboBox*>(QLatin1String(name));
    }
};

// MIC onto MUSIC: the five bands MUSIC holds take MIC's values and bypass bits in the model,
// the PEQ editor and the graph, and each goes to the unit appended.
TEST_F(PeqCopy, EnterCopiesMicBandsOntoMusic)
{
    PresetRecord r = record();
    for (std::size_t b = 0; b < 7; ++b)
        r.inAPeq[b] = {uint8_t(30 + b), uint16_t(40 + 30 * b), uint8_t(10 + b), uint8_t(b % 3)};
    r.peqBypass[0] = 0b00100; // band 2 bypassed
    r.peqBypass[1] = 0b00001;
    load(r);

    QStringList targets;
    ASSERT_TRUE(whileDialog([&](PeqCopyDialog& d) {
        QComboBox* target = combo(d, "cbCopyTarget");
        for (int i = 0; i < target->count(); ++i)
            targets << target->itemText(i);
        QTest::keyClick(&d, Qt::Key_Return);
    }));
    EXPECT_EQ(targets, QStringList{QStringLiteral("MUSIC")});

    const std::vector<SentCommand> sent = window->sentWith(CM_MCS_PEQ::kCode);
    ASSERT_EQ(sent.size(), 5u);
    auto* peq = find<TMyPEQ>("peqInBPeq");
    const Plot* plot = window->plot(1);
    for (int b = 0; b < 5; ++b) {
        const PeqBand& want = r.inAPeq[std::size_t(b)];
        EXPECT_EQ(window->model().peqBand(0, 1, b), want) << b;
        EXPECT_EQ(window->model().peqBypass(0, 1, b), b == 2) << b;
        const CM_MCS_PEQ expected(1, 0, 1, b, want.gain, want.freq, want.q, want.type, b == 2);
        EXPECT_TRUE(sent[std::size_t(b)].append);
        EXPECT_EQ(sent[std::size_t(b)].data, expected.data) << b;
        EXPECT_DOUBLE_EQ(peq->GetGainValue(b), Scales::DbOfPeqGainCode(want.gain));
        EXPECT_EQ(Scales::IndexOfFrequency(peq->GetFreqValue(b)), want.freq);
        EXPECT_EQ(peq->GetTypeValue(b), want.type);
        EXPECT_EQ(peq->GetBypassValue(b), b == 2);
        EXPECT_EQ(plot->section(b).frequency, window->plot(0)->section(b).frequency) << b;
    }
    const TPlotListMember* total = find<LMyFFTDraw>("fftInBDraw")->findPlot(Plot::kTotalPlotNumber);
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->y[2000], plot->section(Plot::kTotalSlot).response[2000]);
}

// Main onto the subwoofer, chosen with the arrow keys: a band above the subwoofer's limit
// arrives held at the limit, in the model and on the unit.
TEST_F(PeqCopy, BandsCopiedOntoTheSubwooferAreHeldAtItsLimit)
{
    PresetRecord r = record();
    r.out1Peq[0] = {30, 60, 20, 0};
    r.out1Peq[1] = {18, 250, 40, 2}; // well above 300 Hz
    r.out1Peq[2] = {24, 118, 50, 1};
    load(r);
    ASSERT_TRUE(whileDialog([&](PeqCopyDialog& d) {
        QTest::keyClick(combo(d, "cbCopySource"), Qt::Key_Down);
        QTest::keyClick(combo(d, "cbCopySource"), Qt::Key_Down); // Main L/R
        QTest::keyClick(combo(d, "cbCopyTarget"), Qt::Key_Down); // Center -> Subwoofer
        EXPECT_EQ(d.source(), 2);
        EXPECT_EQ(d.target(), 4);
        QTest::keyClick(&d, Qt::Key_Return);
    }));
    const int top = Scales::IndexOfFrequency(300.8);
    EXPECT_EQ(window->model().peqBand(1, 2, 0), r.out1Peq[0]);
    EXPECT_EQ(window->model().peqBand(1, 2, 1).freq, top);
    EXPECT_EQ(window->model().peqBand(1, 2, 1).gain, 18);
    EXPECT_EQ(window->model().peqBand(1, 2, 2), r.out1Peq[2]);
    const std::vector<SentCommand> sent = window->sentWith(CM_MCS_PEQ::kCode);
    ASSERT_EQ(sent.size(), 3u);
    const CM_MCS_PEQ held(1, 1, 2, 1, 18, uint16_t(top), 40, 2, false);
    EXPECT_EQ(sent[1].data, held.data);
}

// Escape changes nothing; channels of different kinds, or a channel onto itself, never copy.
TEST_F(PeqCopy, EscapeAndMismatchedChannelsCopyNothing)
{
    const PresetRecord before = record();
    ASSERT_TRUE(whileDialog([](PeqCopyDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }));
    EXPECT_TRUE(window->sent.empty());
    EXPECT_EQ(record().inBPeq, before.inBPeq);
    EXPECT_TRUE(CopiedPeqBands(window->model(), 0, 2).empty());
    EXPECT_TRUE(CopiedPeqBands(window->model(), 3, 3).empty());
    EXPECT_TRUE(CopiedPeqBands(window->model(), 5, 6).empty());
    EXPECT_TRUE(CopiedPeqBands(window->model(), -1, 0).empty());
    EXPECT_EQ(CopiedPeqBands(window->model(), 1, 0).size(), 5u); // MUSIC holds five
    EXPECT_EQ(CopiedPeqBands(window->model(), 5, 2).size(), 3u);
}

} // namespace
