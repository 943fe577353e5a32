// The Compare window against a simulated unit: it lists exactly the parameters that differ
// between two presets, and sending B makes the unit equal to B at the cost of the
// differing commands only.
#include "PresetE2e.h"

#include "app/CompareWindow.h"
#include "model/PresetFields.h"
#include "model/Presetfiles.h"
#include "support/DistinctImage.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class CompareE2e : public PresetE2e
{
protected:
    QTemporaryDir dir;

    // A unit file holding the distinct-value preset as U05.
    QString distinctUnitFile()
    {
        PresetBank bank{};
        SavedFlags saved{};
        BankSlot& slot = bank[4];
        slot[0] = 8;
        std::copy(DistinctPreset::kImage.begin(), DistinctPreset::kImage.end(), slot.begin() + 1);
        slot[1] = Preset::kSavedStatus;
        saved[4] = true;
        const QString path = dir.filePath(QStringLiteral("distinct.unt"));
        EXPECT_EQ(PresetFiles::WriteUnitFile(QFile::encodeName(path).toStdString(), bank, saved),
                  PresetFiles::Result::Ok);
        return path;
    }

    // The editor's preset saved as a file after one band of the Main channel changed.
    QString presetFileWithOtherBand()
    {
        PresetRecord r = window->model().record();
        r.out1Peq[2].freq = uint16_t(r.out1Peq[2].freq == 100 ? 101 : 100);
        const QString path = dir.filePath(QStringLiteral("band.prs"));
        EXPECT_EQ(
            PresetFiles::WritePresetFile(QFile::encodeName(path).toStdString(), PackFileImage(r)),
            PresetFiles::Result::Ok);
        return path;
    }
};

} // namespace

TEST_F(CompareE2e, ListsExactlyTheParametersThatDiffer)
{
    UnitOnPty& unit = addUnit();
    StoreOnUnit(unit.unit(), 1, 41, "ONE");
    connectAndLoad(unit);
    CompareWindow compare(presets);
    EXPECT_TRUE(compare.shownDifferences().isEmpty()) << "the editor shows what it read";

    // An edit: the editor and the unit as last read now differ in that one parameter.
    window->model().SetGain(0, 0, window->model().gain(0, 0) + 4);
    compare.choose(1, 1);
    ASSERT_EQ(compare.shownDifferences().size(), 1);
    EXPECT_TRUE(compare.shownDifferences()[0].startsWith(QStringLiteral("MIC Gain\t")))
        << compare.shownDifferences()[0].toStdString();

    // A preset file leaves the live settings out; only the band differs from it beyond the
    // gain.
    prompts.files = {presetFileWithOtherBand()};
    compare.findChild<QPushButton*>(QStringLiteral("btnComparePresetFile"))->click();
    const QStringList withFile = compare.shownDifferences();
    ASSERT_EQ(withFile.size(), 1) << withFile.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(withFile[0].startsWith(QStringLiteral("Main L/R PEQ 3 frequency\t")))
        << withFile[0].toStdString();

    // The distinct preset differs from NORMAL-based settings in every field and its name.
    prompts.files = {distinctUnitFile()};
    compare.findChild<QPushButton*>(QStringLiteral("btnCompareUnitFile"))->click();
    PresetImage editor = PackPresetImage(window->model().record());
    const auto expected = PresetFields::Compare(editor, DistinctPreset::kImage, true);
    EXPECT_EQ(compare.shownDifferences().size(), int(expected.size()));
    EXPECT_GT(expected.size(), 100u);
}

TEST_F(CompareE2e, SendingBMakesTheUnitEqualToItWithTheDifferingCommandsOnly)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    // One parameter already agrees with B (the distinct preset's MIC gain): its command
    // is the one that does not go out.
    window->model().SetGain(0, 0, DistinctPreset::kImage[16]);
    ASSERT_TRUE(waitForRequests(unit, CM_MCS_GAIN::kCode, 1));
    CompareWindow compare(presets);
    prompts.files = {distinctUnitFile()};
    compare.findChild<QPushButton*>(QStringLiteral("btnCompareUnitFile"))->click();
    auto* send = compare.findChild<QPushButton*>(QStringLiteral("btnSendDifferences"));
    ASSERT_TRUE(send->isEnabled());
    const std::size_t before = unit.requestsWithoutPolls().size();
    send->click();

    PresetRecord want = NormalRecord();
    PresetImage image{};
    std::copy(DistinctPreset::kImage.begin(), DistinctPreset::kImage.end(), image.begin());
    UnpackPresetImage(image, want);
    ASSERT_TRUE(WaitUntil([&] { return unit.activeRecord() == want; }, 10000));
    EXPECT_EQ(window->model().record(), want);
    const std::size_t all = window->model().ParameterCommands().size();
    ASSERT_TRUE(WaitUntil([&] { return unit.requestsWithoutPolls().size() >= before + all - 1; }));
    EXPECT_EQ(unit.requestsWithoutPolls().size(), before + all - 1);
    EXPECT_EQ(requestsOf(unit, CM_MCS_GAIN::kCode).size(), 1u + 5u) << "MIC gain not sent again";
    EXPECT_FALSE(send->isEnabled()) << "nothing is left to send";
}

// Enter closes the window and sends nothing; Escape does the same.
TEST_F(CompareE2e, EnterAndEscapeCloseWithoutSending)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        CompareWindow compare(presets);
        prompts.files = {distinctUnitFile()};
        compare.findChild<QPushButton*>(QStringLiteral("btnCompareUnitFile"))->click();
        compare.show();
        const std::size_t before = unit.requestsWithoutPolls().size();
        QTest::keyClick(&compare, key);
        EXPECT_FALSE(compare.isVisible()) << key;
        EXPECT_EQ(unit.requestsWithoutPolls().size(), before) << key;
    }
}
