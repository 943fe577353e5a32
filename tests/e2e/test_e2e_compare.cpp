// The Compare window against a simulated unit: it lists exactly the parameters that differ
// between two presets, and sending B makes the unit equal to B at the cost of the
// differing commands only.
#include "PresetE2e.h"

#include "app/editing/CompareWindow.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/Transfers.h"
#include "controls/Fprogress.h"
#include "model/PresetFields.h"
#include "model/Presetfiles.h"
#include "support/DistinctImage.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <memory>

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

namespace {

// Two saved presets on the unit, U02 "TWO" and U05 "FIVE", the active settings left as
// U05's; stored by the simulator from its own settings, never packed by the editor.
class UnitPresetCompareE2e : public CompareE2e
{
protected:
    QComboBox* side(CompareWindow& w, int s)
    {
        return w.findChild<QComboBox*>(s == 0 ? QStringLiteral("cbCompareA")
                                              : QStringLiteral("cbCompareB"));
    }
    static QString summary(const CompareWindow& w)
    {
        return w.findChild<QLabel*>(QStringLiteral("lbCompareSummary"))->text();
    }
    // Chooses the entry named text on side s as the user does, and waits until what it
    // chose is read (or failed to be).
    void pick(CompareWindow& w, int s, const QString& text)
    {
        const int row = side(w, s)->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        side(w, s)->setCurrentIndex(row);
        ASSERT_TRUE(WaitUntil([&] {
            return !summary(w).endsWith(QStringLiteral("from the unit...")) &&
                   !summary(w).startsWith(QStringLiteral("Waiting"));
        })) << summary(w).toStdString();
    }
    static QStringList parameters(const CompareWindow& w)
    {
        QStringList out;
        for (const QString& line : w.shownDifferences())
            out << line.section(QLatin1Char('\t'), 0, 0);
        return out;
    }
    UnitOnPty& unitWithPresets()
    {
        UnitOnPty& unit = addUnit();
        StoreOnUnit(unit.unit(), 1, 41, "TWO");
        StoreOnUnit(unit.unit(), 4, 47, "FIVE");
        connectAndLoad(unit);
        return unit;
    }
    // The window is usable and nothing waits: the main window enabled, no progress shown,
    // no transfer or operation pending.
    void expectIdle()
    {
        EXPECT_TRUE(window->isEnabled());
        EXPECT_FALSE(presets.fmProcess->isVisible());
        EXPECT_EQ(presets.transfers->running(), Transfers::Kind::None);
        EXPECT_EQ(window->session().pending.current(), PendingOperation::None);
    }
};

} // namespace

TEST_F(UnitPresetCompareE2e, UnitPresetsListExactlyTheParametersThatDiffer)
{
    UnitOnPty& unit = unitWithPresets();
    const PresetRecord editorBefore = window->model().record();
    const PresetRecord activeBefore = unit.activeRecord();
    const int activeNumber = unit.unit().presetNumber();
    const QStringList stored = {"Name", "MIC Gain", "MUSIC PEQ 3 gain", "MUSIC PEQ 3 frequency",
                                "Center Delay"};
    const QString file = presetFileWithOtherBand();
    struct Case
    {
        const char* a;
        const char* b; // "file": a preset file
        QStringList differing;
    };
    for (const Case& c :
         {Case{"Editor", "U02 TWO", stored}, Case{"U02 TWO", "U05 FIVE", stored},
          Case{"U05 FIVE", "Editor", {}}, Case{"U05 FIVE", "file", {"Main L/R PEQ 3 frequency"}}}) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        CompareWindow compare(presets);
        pick(compare, 0, QLatin1String(c.a));
        if (QLatin1String(c.b) == QLatin1String("file")) {
            prompts.files = {file};
            compare.findChild<QPushButton*>(QStringLiteral("btnComparePresetFile"))->click();
        } else {
            pick(compare, 1, QLatin1String(c.b));
        }
        EXPECT_EQ(parameters(compare), c.differing) << summary(compare).toStdString();
    }
    // Reading stored presets selects them for reading only.
    EXPECT_EQ(window->model().record(), editorBefore);
    EXPECT_EQ(unit.activeRecord(), activeBefore);
    EXPECT_EQ(unit.unit().presetNumber(), activeNumber);
    EXPECT_TRUE(requestsOf(unit, RECALL_PRESET).empty());
    EXPECT_TRUE(prompts.boxes.empty());
    expectIdle();
}

TEST_F(UnitPresetCompareE2e, SendingAUnitPresetMakesTheActivePresetEqualToIt)
{
    UnitOnPty& unit = unitWithPresets();
    CompareWindow compare(presets);
    pick(compare, 1, QStringLiteral("U02 TWO"));
    auto* send = compare.findChild<QPushButton*>(QStringLiteral("btnSendDifferences"));
    ASSERT_TRUE(send->isEnabled());
    send->click();
    const PresetRecord want = unit.storedRecord(5);
    ASSERT_TRUE(WaitUntil([&] { return unit.activeRecord() == want; }, 10000));
    EXPECT_EQ(window->model().record(), want);
    EXPECT_FALSE(send->isEnabled());
}

TEST_F(UnitPresetCompareE2e, AFailedReadingIsToldInTheWindowWhichStaysUsable)
{
    enum class Fault
    {
        Refused,
        Silent,
        Unplugged
    };
    for (Fault fault : {Fault::Refused, Fault::Silent, Fault::Unplugged}) {
        SCOPED_TRACE(int(fault));
        window->session().times = ShortTimes();
        UnitOnPty& unit = unitWithPresets();
        const PresetRecord editorBefore = window->model().record();
        bool broken = true;
        unit.setAnswer([&](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
            if (!broken || request.code != ROM_DATA || request.data.at(0) != 2)
                return std::nullopt;
            if (fault == Fault::Refused)
                return UnitFrame(1, NAK);
            if (fault == Fault::Unplugged)
                unit.closeMaster();
            return Bytes{};
        });
        CompareWindow compare(presets);
        const std::size_t boxes = prompts.boxes.size();
        pick(compare, 1, QStringLiteral("U02 TWO"));
        const QString told = summary(compare);
        if (fault == Fault::Refused)
            EXPECT_EQ(told, QStringLiteral("The unit refused to send U02."));
        else
            EXPECT_TRUE(told.startsWith(QStringLiteral("Reading U02 stopped: ")))
                << told.toStdString();
        EXPECT_TRUE(compare.shownDifferences().isEmpty());
        EXPECT_FALSE(
            compare.findChild<QPushButton*>(QStringLiteral("btnSendDifferences"))->isEnabled());
        EXPECT_EQ(prompts.boxes.size(), boxes) << "told in the window, not in a box";
        EXPECT_EQ(window->model().record(), editorBefore);
        expectIdle();
        // The window goes on: the unit's active preset compares, and on a unit still
        // on-line, choosing the preset again reads it.
        pick(compare, 1, QStringLiteral("Unit (active preset as last read)"));
        EXPECT_EQ(summary(compare), QStringLiteral("A and B are the same."));
        if (fault == Fault::Refused) {
            broken = false;
            pick(compare, 1, QStringLiteral("U02 TWO"));
            EXPECT_EQ(parameters(compare).size(), 5);
        }
        window->Disconnect();
        // The answer refers to this pass's locals; the unit outlives them.
        unit.setAnswer({});
    }
}

TEST_F(UnitPresetCompareE2e, AReadingWaitsForARunningUploadAndOffLineNothingIsOffered)
{
    UnitOnPty& unit = unitWithPresets();
    auto compare = std::make_unique<CompareWindow>(presets);
    prompts.files = {dir.filePath(QStringLiteral("all.unt"))};
    window->widgets().Upload->trigger();
    side(*compare, 1)->setCurrentIndex(side(*compare, 1)->findText(QStringLiteral("U05 FIVE")));
    EXPECT_TRUE(summary(*compare).startsWith(QStringLiteral("Waiting for the transfer")))
        << summary(*compare).toStdString();
    ASSERT_TRUE(WaitUntil([&] {
        return summary(*compare) == QStringLiteral("A and B are the same.");
    })) << summary(*compare).toStdString();
    EXPECT_EQ(requestsOf(unit, READ_PRESET).size(), 3u) << "two for the upload, one for Compare";

    // A window closed while it reads leaves the reading to end by itself.
    side(*compare, 1)->setCurrentIndex(side(*compare, 1)->findText(QStringLiteral("U02 TWO")));
    ASSERT_EQ(presets.transfers->running(), Transfers::Kind::ReadOne);
    compare.reset();
    ASSERT_TRUE(WaitUntil([&] { return presets.transfers->running() == Transfers::Kind::None; }));
    expectIdle();

    // Off-line the unit's presets are greyed, and before any connection not listed.
    CompareWindow shown(presets);
    window->Disconnect();
    QComboBox* b = side(shown, 1);
    const int row = b->findText(QStringLiteral("U02 TWO"));
    ASSERT_GE(row, 0);
    auto* items = qobject_cast<QStandardItemModel*>(b->model());
    ASSERT_TRUE(WaitUntil([&] { return !items->item(row)->isEnabled(); }));
    EXPECT_FALSE(items->item(row)->toolTip().isEmpty());
}

TEST_F(CompareE2e, WithoutAUnitOnlyTheEditorAndTheLastReadPresetAreOffered)
{
    CompareWindow compare(presets);
    EXPECT_EQ(compare.findChild<QComboBox*>(QStringLiteral("cbCompareB"))->count(), 2);
}
