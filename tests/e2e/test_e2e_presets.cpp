// Recalling and storing presets, the names the unit reports, factory default and the
// parameter lock, between the editor and a simulated unit.
#include "PresetE2e.h"
#include "app/pages/MainWidgets.h"

#include "app/lock/Flockpassword.h"
#include "app/lock/Flocksetup.h"
#include "app/presets/Frecallpreset.h"
#include "app/presets/Fstorename.h"
#include "app/presets/Fstorepreset.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// Log text counted to tell when a preset load has finished; the tests wait for five more of these
// lines per load.
const QString kPresetData = QStringLiteral("PRESET DATA");
} // namespace

// Recall rows map to preset numbers one lower: row 2 sends RECALL_PRESET with data 1 and the
// editor shows F02, row 5 sends 4 and shows U01.
TEST_F(PresetE2e, RecallingRowsTwoAndFiveLoadsThosePresets)
{
    struct Case
    {
        int row;
        int number;
        QString shown;
    };
    UnitOnPty& unit = addUnit();
    // Preset 0 is stored and recalled on the unit itself before connecting, so the load reads
    // FIRST with gain 60 as the active preset.
    StoreOnUnit(unit.unit(), 0, 60, "FIRST");
    unit.unit().Feed(CM_MCS_CMD(1, RECALL_PRESET, 0).Encode());
    connectAndLoad(unit);

    // A running total rather than a fresh count per case, so the second recall waits for its own
    // five lines and not the first recall's.
    int chunks = logCount(kPresetData);
    for (const Case& c : {Case{2, 1, QStringLiteral("F02")}, Case{5, 4, QStringLiteral("U01")}}) {
        chooseRow(window->widgets().bRecall, *presets.fmRecallPreset, c.row);
        // The recall is confirmed through fmStoreName's OK button once the row is chosen.
        presets.fmStoreName->btnOK->click();
        chunks += 5;
        ASSERT_TRUE(WaitUntil([&] { return logCount(kPresetData) >= chunks; })) << c.row;
        const std::vector<LCmd> recalls = requestsOf(unit, RECALL_PRESET);
        ASSERT_FALSE(recalls.empty());
        EXPECT_EQ(recalls.back().data, Bytes{uint8_t(c.number)});
        EXPECT_EQ(window->widgets().edPresetNum->text(), c.shown);
        EXPECT_EQ(unit.unit().presetNumber(), c.number);
    }
    EXPECT_EQ(window->model().name(), "FIRST  ");
    EXPECT_EQ(window->model().gain(0, 0), 60);
}

// Store row 3 goes out as STORE_PRESET with data 6, marks user slot 2 as saved, and shows up in
// store row 2 and recall row 6, with the editor showing U03.
TEST_F(PresetE2e, StoringU03AsABStoresTheActiveSettingsUnderThatName)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    chooseRow(window->widgets().bStore, *presets.fmStorePreset, 3);
    QTest::keyClicks(presets.fmStoreName->edName, QStringLiteral("AB"));
    QTest::keyClick(presets.fmStoreName->edName, Qt::Key_Return);
    ASSERT_TRUE(waitForRequests(unit, STORE_PRESET, 1));

    const std::vector<LCmd> names = requestsOf(unit, CM_MCS_PRESETNAME::kCode);
    ASSERT_EQ(names.size(), 1u);
    // The name is sent once, its first seven bytes padded with spaces: "AB" becomes "AB" plus five
    // spaces.
    EXPECT_EQ(Bytes(names[0].data.begin(), names[0].data.begin() + 7),
              Bytes({'A', 'B', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(requestsOf(unit, STORE_PRESET)[0].data, Bytes{6});
    ASSERT_TRUE(WaitUntil([&] { return unit.unit().isSaved(2); }));
    const PresetRecord stored = unit.storedRecord(6);
    EXPECT_EQ(std::string(stored.name.begin(), stored.name.end()), "AB     ");
    EXPECT_EQ(presets.fmStorePreset->rowName(2), QStringLiteral("AB     "));
    EXPECT_EQ(presets.fmRecallPreset->rowName(6), QStringLiteral("AB     "));
    EXPECT_EQ(window->widgets().edPresetNum->text(), QStringLiteral("U03"));
}

TEST_F(PresetE2e, NamesFromTheUnitFillBothListsAfterEverySaveFlagReset)
{
    UnitOnPty& unit = addUnit();
    // The exact reply of the edge case: index 2, "VOC", zero bytes after it.
    unit.setAnswer([](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        if (request.code == PRESET_NAME && request.data == Bytes{2})
            return UnitFrame(1, REPLY_PRESET_NAME, {2, 0x56, 0x4F, 0x43, 0, 0, 0, 0});
        return std::nullopt;
    });
    connectAndLoad(unit);
    EXPECT_EQ(presets.fmRecallPreset->rowText(6), QStringLiteral("     U03=  VOC    "));
    EXPECT_EQ(presets.fmStorePreset->rowText(2), QStringLiteral("     U03=  VOC    "));

    // Factory default: the SAVE FLAG reply resets every user row before names are read.
    std::vector<QString> rowAtFirstName;
    // Notes recall row 6's name at the moment name 0 is requested, so the check below proves the
    // rows were already reset to Default before any name was read.
    unit.setOnRequest([&](const LCmd& request) {
        if (request.code == PRESET_NAME && request.data == Bytes{0})
            rowAtFirstName.push_back(presets.fmRecallPreset->rowName(6));
    });
    // The first trigger is refused at the confirm prompt and must send nothing; only the second,
    // accepted one reloads.
    prompts.confirmAnswer = false;
    window->widgets().FactoryDefault->trigger();
    EXPECT_TRUE(requestsOf(unit, FACTORY_DEFAULT).empty()); // Cancel sends nothing
    prompts.confirmAnswer = true;
    const int chunks = logCount(kPresetData);
    window->widgets().FactoryDefault->trigger();
    ASSERT_TRUE(WaitUntil([&] { return logCount(kPresetData) >= chunks + 5; }));
    ASSERT_EQ(rowAtFirstName, std::vector<QString>{QStringLiteral("Default")});
    EXPECT_EQ(presets.fmRecallPreset->rowName(6), QStringLiteral("VOC    "));
    EXPECT_EQ(requestsOf(unit, FACTORY_DEFAULT).size(), 1u);
}

TEST_F(PresetE2e, ALockedUnitTakesAWrongThenARightPassword)
{
    UnitSettings settings;
    settings.password = "AB12";
    UnitOnPty& unit = addUnit(settings);
    TfmLockPassWord& unlock = *presets.fmLockPassWord;
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return unlock.isVisible(); }));
    // While the unit is locked the load chain waits at the password dialog and never asks for
    // SAVE_FLAG.
    EXPECT_TRUE(requestsOf(unit, SAVE_FLAG).empty());

    // Lowercase input is sent uppercased, so "ab13" fails and leaves the dialog up and the unit
    // locked, while "ab12" below matches "AB12".
    QTest::keyClicks(unlock.edName, QStringLiteral("ab13"));
    unlock.btnOK->click();
    ASSERT_TRUE(WaitUntil([&] { return !prompts.boxes.empty(); }));
    EXPECT_EQ(prompts.boxes, std::vector<QString>{QStringLiteral("Password Error!!")});
    EXPECT_TRUE(unlock.isVisible());
    EXPECT_TRUE(unit.unit().isLocked());

    QTest::keyClicks(unlock.edName, QStringLiteral("ab12"));
    QTest::keyClick(unlock.edName, Qt::Key_Return);
    ASSERT_TRUE(waitForChainEnd());
    EXPECT_FALSE(unlock.isVisible());
    EXPECT_FALSE(unit.unit().isLocked());
    const std::vector<LCmd> submits = requestsOf(unit, CM_MCS_PASS_SUBMIT::kCode);
    ASSERT_EQ(submits.size(), 2u);
    // The second submit carries a leading zero byte, then the uppercased password.
    EXPECT_EQ(submits[1].data, Bytes({0, 'A', 'B', '1', '2'}));
    EXPECT_EQ(panel2(), QStringLiteral("OnLine"));
}

TEST_F(PresetE2e, AnUnansweredPasswordTimesOutAndDisconnects)
{
    UnitSettings settings;
    settings.password = "AB12";
    UnitOnPty& unit = addUnit(settings);
    // An empty reply to every password submit leaves the wait unanswered, so the editor reports
    // the time-out, closes the dialog and drops the link.
    unit.setAnswer([](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        if (request.code == CM_MCS_PASS_SUBMIT::kCode)
            return Bytes();
        return std::nullopt;
    });
    connectTo(unit);
    TfmLockPassWord& unlock = *presets.fmLockPassWord;
    ASSERT_TRUE(WaitUntil([&] { return unlock.isVisible(); }));
    unlock.btnOK->click();
    ASSERT_TRUE(WaitUntil([&] { return !unlock.isVisible(); }));
    EXPECT_EQ(prompts.boxes, std::vector<QString>{QStringLiteral("Check Time Out!")});
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    EXPECT_EQ(window->link(), nullptr);
}

TEST_F(PresetE2e, LockSetupLocksTheUnitForTheNextConnection)
{
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    TfmLockSetup& setup = *presets.fmLockSetup;
    window->widgets().LockSetup->trigger();
    ASSERT_TRUE(setup.isVisible());
    QTest::keyClicks(setup.edName, QStringLiteral("zz9"));
    setup.btnOK->click();
    ASSERT_TRUE(WaitUntil([&] { return !setup.isVisible(); }));
    EXPECT_EQ(panel2(), QStringLiteral("OffLine"));
    // "zz9" goes out uppercased and zero-padded to four bytes; setting the lock also takes the
    // session off-line.
    EXPECT_EQ(requestsOf(unit, CM_MCS_SET_LOCK::kCode).at(0).data, Bytes({'Z', 'Z', '9', 0}));
    EXPECT_TRUE(unit.unit().isLocked());

    // Connecting again must stop at the password dialog, as the unit now holds the lock.
    connectTo(unit);
    ASSERT_TRUE(WaitUntil([&] { return presets.fmLockPassWord->isVisible(); }));
}
