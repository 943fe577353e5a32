// File > Export Curve on the main window, the file named through the prompts.
#include "app/shell/CurveExport.h"
#include "app/support/EditingFixture.h"
#include "model/Scales.h"
#include "response/Fprocess.h"
#include "response/Lmyfftdraw.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class CurveExport : public EditingTest
{
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        PresetRecord r = record();
        r.inAPeq[0] = {36, uint16_t(Scales::IndexOfFrequency(1000)), 20, 0}; // +6 dB peak
        load(r);
    }

    void exportTo(const char* name)
    {
        prompts.files = {dir.filePath(QLatin1String(name))};
        window->findChild<QAction*>(QStringLiteral("ExportCurve"))->trigger();
    }

    QTemporaryDir dir;
};

// The table holds a header and one row per grid point from 20 Hz to 20 kHz, each with a
// decimal point, and the band's peak at 1 kHz.
TEST_F(CurveExport, CsvListsTheTotalResponseOverTheAudibleBand)
{
    exportTo("mic.csv");
    QFile file(dir.filePath(QStringLiteral("mic.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines.front(), QByteArray("frequency_hz,db"));
    EXPECT_TRUE(lines.back().isEmpty()); // the last row ends its line

    int rows = 0;
    for (int i = 0; i < ResponseGrid::kSize; ++i) {
        const double hz = ResponseGrid::FrequencyOfIndex(i);
        rows += hz >= 20.0 && hz <= 20000.0;
    }
    ASSERT_EQ(lines.size(), rows + 2);
    double peakHz = 0.0;
    double peakDb = -100.0;
    for (int row = 1; row <= rows; ++row) {
        const QList<QByteArray> cells = lines[row].split(',');
        ASSERT_EQ(cells.size(), 2) << lines[row].toStdString();
        bool hzOk = false;
        bool dbOk = false;
        const double hz = cells[0].toDouble(&hzOk);
        const double db = cells[1].toDouble(&dbOk);
        ASSERT_TRUE(hzOk && dbOk) << lines[row].toStdString();
        if (db > peakDb) {
            peakDb = db;
            peakHz = hz;
        }
    }
    EXPECT_GE(lines[1].split(',')[0].toDouble(), 20.0);
    EXPECT_LT(lines[1].split(',')[0].toDouble(), 20.5);
    EXPECT_LE(lines[rows].split(',')[0].toDouble(), 20000.0);
    EXPECT_NEAR(peakDb, 6.0, 0.05);
    EXPECT_NEAR(peakHz, 1000.0, 20.0);
    EXPECT_TRUE(prompts.boxes.empty());
}

// The picture is the graph as drawn, at the graph's size; another extension writes nothing
// and says which ones work; a cancelled dialog does nothing.
TEST_F(CurveExport, PngIsTheGraphAndOtherNamesAreRefused)
{
    exportTo("mic.png");
    const QImage image(dir.filePath(QStringLiteral("mic.png")));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), find<LMyFFTDraw>("fftInADraw")->size());

    exportTo("mic.txt");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("mic.txt"))));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.contains(QStringLiteral(".csv")));

    prompts.files.clear();
    window->findChild<QAction*>(QStringLiteral("ExportCurve"))->trigger();
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

} // namespace
