// Importing an equaliser file while on-line: the simulated unit ends with the bands the
// review showed.
#include "PresetE2e.h"

#include "app/shell/FilterImportDialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Seven MIC bands from a text export, one more than fits and an OFF line: every band the
// review shows reaches the unit, in its place, with none lost on the busy line.
TEST_F(PresetE2e, ImportingFiltersOnLineSetsTheUnitsBandsToTheReviewedValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("room.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Filter Settings file\r\n\r\nEqualiser: Generic\r\n"
                   "Filter  1: ON  PK       Fc      45 Hz  Gain  -8,0 dB  Q  6,00\r\n"
                   "Filter  2: ON  LS 12dB  Fc     105 Hz  Gain   6,0 dB\r\n"
                   "Filter  3: ON  PK       Fc     250 Hz  Gain  -3,0 dB  Q  1,41\r\n"
                   "Filter  4: ON  PK       Fc   1 275 Hz  Gain  -5,4 dB  Q 11,31\r\n"
                   "Filter  5: ON  PK       Fc   3 000 Hz  Gain   2,5 dB  Q  2,00\r\n"
                   "Filter  6: OFF None\r\n"
                   "Filter  7: ON  PK       Fc   7 515 Hz  Gain  -9,7 dB  Q  1,00\r\n"
                   "Filter  8: ON  HS 6dB   Fc  10 000 Hz  Gain  -4,0 dB\r\n"
                   "Filter  9: ON  PK       Fc  15 000 Hz  Gain   1,0 dB  Q  3,00\r\n");
    }
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    const int peqBefore = unit.countOf(CM_MCS_PEQ::kCode);

    prompts.files = {path};
    std::vector<PeqBand> reviewed;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<FilterImportDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QTimer::singleShot(10000, dialog, &QDialog::reject);
        reviewed = dialog->bands();
        EXPECT_EQ(dialog->plan().unused.size(), 1u); // the ninth filter: MIC has seven bands
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    window->findChild<QAction*>(QStringLiteral("ImportFilters"))->trigger();
    ASSERT_EQ(reviewed.size(), 7u);
    ASSERT_TRUE(waitForRequests(unit, CM_MCS_PEQ::kCode, peqBefore + 7));
    ASSERT_TRUE(WaitUntil([&] { return unit.activeRecord().inAPeq[6] == reviewed[6]; }));

    const PresetRecord onUnit = unit.activeRecord();
    for (std::size_t r = 0; r < 7; ++r) {
        EXPECT_EQ(onUnit.inAPeq[r], reviewed[r]) << "band " << r;
        EXPECT_EQ(window->model().record().inAPeq[r], reviewed[r]) << "band " << r;
    }
    EXPECT_EQ(onUnit.peqBypass[0], 0);
    EXPECT_EQ(reviewed[1].type, 1);
    EXPECT_EQ(reviewed[6].type, 2);
}

} // namespace
