// Copying a channel's PEQ while on-line: the simulated unit ends with the bands the editor
// shows, held at the subwoofer's limit where the subwoofer cannot take them.
#include "PresetE2e.h"

#include "app/shell/PeqCopyDialog.h"
#include "model/Scales.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

namespace {

TEST_F(PresetE2e, CopyingMainBandsOntoTheSubwooferOnLineSetsTheUnitsBands)
{
    UnitOnPty& unit = addUnit();
    unit.unit().Feed(CM_MCS_PEQ(1, 1, 0, 0, 34, 70, 30, 0, false).Encode());
    unit.unit().Feed(CM_MCS_PEQ(1, 1, 0, 1, 12, 240, 45, 2, true).Encode());
    unit.unit().Feed(CM_MCS_PEQ(1, 1, 0, 2, 28, 100, 60, 1, false).Encode());
    connectAndLoad(unit);
    const int peqBefore = unit.countOf(CM_MCS_PEQ::kCode);
    const PresetRecord loaded = window->model().record();
    ASSERT_EQ(loaded.out1Peq[1].freq, 240); // the editor loaded what the unit was given

    bool seen = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto* dialog = qobject_cast<PeqCopyDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        QTimer::singleShot(10000, dialog, &QDialog::reject);
        auto* source = dialog->findChild<QComboBox*>(QStringLiteral("cbCopySource"));
        auto* target = dialog->findChild<QComboBox*>(QStringLiteral("cbCopyTarget"));
        QTest::keyClick(source, Qt::Key_Down);
        QTest::keyClick(source, Qt::Key_Down); // Main L/R
        QTest::keyClick(target, Qt::Key_Down); // Subwoofer
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    window->findChild<QAction*>(QStringLiteral("CopyPeq"))->trigger();
    ASSERT_TRUE(seen);
    ASSERT_TRUE(waitForRequests(unit, CM_MCS_PEQ::kCode, peqBefore + 3));

    PresetRecord expected = loaded;
    expected.out3Peq = loaded.out1Peq;
    expected.out3Peq[1].freq = uint16_t(Scales::IndexOfFrequency(300.8));
    ASSERT_TRUE(WaitUntil([&] { return unit.activeRecord().out3Peq == expected.out3Peq; }));
    const PresetRecord onUnit = unit.activeRecord();
    EXPECT_EQ(window->model().record().out3Peq, expected.out3Peq);
    EXPECT_EQ(onUnit.peqBypass[5], 0b010); // the subwoofer's mask comes last
    EXPECT_EQ(window->model().record().peqBypass[5], 0b010);
    EXPECT_EQ(onUnit.out1Peq, loaded.out1Peq);
}

} // namespace
