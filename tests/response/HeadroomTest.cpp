#include "response/Headroom.h"
#include "response/Fprocess.h"
#include "response/Lmyfftdraw.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

int IndexNear(double hz)
{
    return int(std::lround(ResponseGrid::PositionOfFrequency(hz)));
}

// The peak counts only 20 Hz to 20 kHz; the note shows only a rise of more than 0.5 dB,
// rounded to tenths with a decimal point.
TEST(Headroom, PeakOverTheAudibleBandAndItsNote)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double hz;
        double db;
        double peak;
        const char* note;
    } cases[] = {
        {1000, 3.04, 3.04, "+3.0 dB above 0 dB"},
        {20.5, 12.0, 12.0, "+12.0 dB above 0 dB"},
        {19000, 0.96, 0.96, "+1.0 dB above 0 dB"},
        {10, 9.0, 0.0, ""},    // below 20 Hz
        {23000, 9.0, 0.0, ""}, // above 20 kHz
        {500, 0.5, 0.5, ""},   // not more than 0.5 dB
        {500, 0.55, 0.55, "+0.6 dB above 0 dB"},
        {500, -4.0, 0.0, ""},
        {500, nan, 0.0, ""},
    };
    for (const auto& c : cases) {
        std::array<double, ResponseGrid::kSize> total{};
        total[std::size_t(IndexNear(c.hz))] = c.db;
        EXPECT_DOUBLE_EQ(Headroom::PeakDb(total), c.peak) << c.hz << " " << c.db;
        EXPECT_EQ(Headroom::NoteText(Headroom::PeakDb(total)), c.note) << c.hz << " " << c.db;
    }
    std::array<double, ResponseGrid::kSize> cut{};
    cut.fill(-6.0);
    EXPECT_DOUBLE_EQ(Headroom::PeakDb(cut), -6.0);
    EXPECT_EQ(Headroom::NoteText(nan), "");
}

/// Whether the top right corner of the graph holds a red-ish pixel.
bool RedInCorner(LMyFFTDraw& graph)
{
    const QImage image = graph.grab().toImage();
    for (int y = 0; y < image.height() / 4; ++y)
        for (int x = image.width() / 2; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                return true;
        }
    return false;
}

// Raising a band above 0.5 dB of rise brings the note up with the curve; lowering it again
// takes the note away.
TEST(Headroom, GraphShowsTheNoteWhileTheCurveRisesAboveZero)
{
    LMyFFTDraw graph;
    graph.resize(500, 250);
    Plot plot(&graph);
    plot.SetSection(0, 0.0, 1000.0, 1.0, 1);
    plot.DrawTotal();
    EXPECT_TRUE(graph.Note().isEmpty());
    EXPECT_FALSE(RedInCorner(graph));

    plot.SetSection(0, 4.0, 1000.0, 1.0, 1);
    plot.DrawTotal();
    EXPECT_EQ(graph.Note(), QStringLiteral("+4.0 dB above 0 dB"));
    EXPECT_TRUE(RedInCorner(graph));

    plot.SetSection(0, 0.5, 1000.0, 1.0, 1);
    plot.DrawTotal();
    EXPECT_TRUE(graph.Note().isEmpty());
    EXPECT_FALSE(RedInCorner(graph));

    plot.SetSection(0, -6.0, 1000.0, 1.0, 1);
    plot.DrawTotal();
    EXPECT_TRUE(graph.Note().isEmpty());
}

} // namespace
