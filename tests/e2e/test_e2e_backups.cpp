// What replaces presets on the unit keeps a copy first and checks what it wrote: backups
// before a download, a factory default or a store over a saved preset, restoring one, and
// reading back what was written, against a simulated unit.
#include "PresetE2e.h"

#include "app/pages/MainWidgets.h"
#include "app/presets/BackupFolder.h"
#include "app/presets/Frecallpreset.h"
#include "app/presets/Fstorename.h"
#include "app/presets/Fstorepreset.h"
#include "app/presets/Transfers.h"
#include "app/shell/Fmain.h"
#include "model/Presetfiles.h"
#include "support/DistinctImage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

/// The user presets of a unit or a backup: which are saved, and their images (status byte
/// 255) where they are.
struct UserPresets
{
    SavedFlags saved{};
    std::array<PresetImage, Preset::kUserPresets> images{};
    bool operator==(const UserPresets& o) const { return saved == o.saved && images == o.images; }
};

UserPresets presetsOf(UnitSimulator& unit)
{
    UserPresets p;
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        p.saved[std::size_t(k)] = unit.isSaved(k);
        if (!unit.isSaved(k))
            continue;
        p.images[std::size_t(k)] = unit.preset(k + Preset::kFirstUserPreset);
        p.images[std::size_t(k)][0] = Preset::kSavedStatus; // as ROM DATA reports it
    }
    return p;
}

UserPresets presetsOf(const QString& unitFile)
{
    PresetBank bank{};
    EXPECT_EQ(PresetFiles::ReadUnitFile(QFile::encodeName(unitFile).toStdString(), bank),
              PresetFiles::Result::Ok);
    UserPresets p;
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const BankSlot& slot = bank[std::size_t(k)];
        p.saved[std::size_t(k)] = slot[1] == Preset::kSavedStatus;
        if (p.saved[std::size_t(k)])
            std::copy_n(slot.begin() + 1, Preset::kImageSize, p.images[std::size_t(k)].begin());
    }
    return p;
}

enum class Op
{
    Download,
    FactoryDefault,
    StoreOverSaved
};

const char* nameOf(Op op)
{
    switch (op) {
    case Op::Download:
        return "download";
    case Op::FactoryDefault:
        return "factory default";
    case Op::StoreOverSaved:
        return "store over a saved preset";
    }
    return "";
}

constexpr int kStoredOver = 7; //!< the saved user preset a store replaces

class BackupE2e : public PresetE2e
{
protected:
    QTemporaryDir dir;
    Transfers& transfers = *presets.transfers;

    BackupE2e() { presets.backups.setPath(dir.filePath(QStringLiteral("backups"))); }

    // Two saved presets of its own, one of them the one a store replaces.
    UnitOnPty& preparedUnit(UnitSettings settings = UnitSettings())
    {
        UnitOnPty& unit = addUnit(settings);
        StoreOnUnit(unit.unit(), 1, 41, "ONE");
        StoreOnUnit(unit.unit(), kStoredOver, 47, "SEVEN");
        connectAndLoad(unit);
        return unit;
    }

    // A unit file whose only saved presets are the distinct-value preset as user presets
    // in users.
    QString unitFile(std::initializer_list<int> users)
    {
        PresetBank bank{};
        SavedFlags saved{};
        for (int k : users) {
            BankSlot& slot = bank[std::size_t(k)];
            slot[0] = uint8_t(k + Preset::kFirstUserPreset);
            std::copy(DistinctPreset::kImage.begin(), DistinctPreset::kImage.end(),
                      slot.begin() + 1);
            slot[1] = Preset::kSavedStatus;
            saved[std::size_t(k)] = true;
        }
        const QString path = dir.filePath(QStringLiteral("distinct.unt"));
        EXPECT_EQ(PresetFiles::WriteUnitFile(QFile::encodeName(path).toStdString(), bank, saved),
                  PresetFiles::Result::Ok);
        return path;
    }

    // Starts the operation as the user does; returns when the unit has done it and the
    // editor has read the unit's settings again (or has said why not).
    void run(Op op)
    {
        const int chunks = logCount(QStringLiteral("PRESET DATA"));
        const std::size_t boxes = prompts.boxes.size();
        switch (op) {
        case Op::Download:
            prompts.files = {unitFile({2, 12})};
            window->widgets().Download->trigger();
            break;
        case Op::FactoryDefault:
            window->widgets().FactoryDefault->trigger();
            break;
        case Op::StoreOverSaved:
            storeAsUser(kStoredOver, QStringLiteral("NEWNAME"));
            ASSERT_TRUE(WaitUntil([&] {
                return panel0().startsWith(QStringLiteral("Stored as")) ||
                       (transfers.running() == Transfers::Kind::None &&
                        prompts.boxes.size() > boxes + 1);
            })) << panel0().toStdString();
            return;
        }
        // Every operation asks once before it starts; a further box says why it stopped.
        ASSERT_TRUE(WaitUntil([&] {
            return transfers.running() == Transfers::Kind::None &&
                   (logCount(QStringLiteral("PRESET DATA")) >= chunks + 5 ||
                    prompts.boxes.size() > boxes + 1);
        })) << LogLines(*window).join(QLatin1Char(',')).toStdString();
    }

    // Store button, the user preset's row, a name and Enter.
    void storeAsUser(int userIndex, const QString& name)
    {
        chooseRow(window->widgets().bStore, *presets.fmStorePreset, userIndex + 1);
        QLineEdit* edit = presets.fmStoreName->edName;
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // File > Restore Backup, Enter on the newest; returns once the unit's settings are read
    // again after it.
    void restoreNewest()
    {
        const int chunks = logCount(QStringLiteral("PRESET DATA"));
        QStringList shown;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lvBackups"));
            for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                shown << list->topLevelItem(i)->text(2);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        window->widgets().RestoreBackup->trigger();
        EXPECT_FALSE(shown.isEmpty());
        ASSERT_TRUE(WaitUntil([&] {
            return transfers.running() == Transfers::Kind::None &&
                   logCount(QStringLiteral("PRESET DATA")) >= chunks + 5;
        }));
    }

    std::vector<BackupEntry> backups() const { return presets.backups.list(); }
    QString panel0() const { return window->statusPanelText(0); }
};

} // namespace

// Each operation that replaces presets leaves a backup of what the unit held; restoring it
// brings back every user preset byte for byte, and is itself backed up first.
TEST_F(BackupE2e, EachOperationLeavesABackupThatRestoresTheUnitAsItWas)
{
    for (Op op : {Op::Download, Op::FactoryDefault, Op::StoreOverSaved}) {
        SCOPED_TRACE(nameOf(op));
        UnitOnPty& unit = preparedUnit();
        const UserPresets before = presetsOf(unit.unit());
        const std::size_t backupsBefore = backups().size();

        run(op);
        EXPECT_FALSE(presetsOf(unit.unit()) == before) << "the operation changed nothing";
        ASSERT_EQ(backups().size(), backupsBefore + 1);
        const BackupEntry backup = backups().front();
        EXPECT_EQ(backup.unit, BackupFolder::UnitKey(unit.path()));
        EXPECT_EQ(backup.names,
                  (QStringList{QStringLiteral("U02 ONE"), QStringLiteral("U08 SEVEN")}));
        EXPECT_TRUE(presetsOf(backup.path) == before);

        restoreNewest();
        EXPECT_TRUE(presetsOf(unit.unit()) == before);
        // The restore backs up first, unless a reset left nothing to lose.
        EXPECT_EQ(backups().size(), backupsBefore + (op == Op::FactoryDefault ? 1 : 2));
        EXPECT_TRUE(panel0().contains(QStringLiteral("read back identical")))
            << panel0().toStdString();
        EXPECT_TRUE(window->isEnabled());
        window->widgets().bnConnect->click(); // off-line before the next unit
    }
}

// Every operation ends with a short notice of what was done.
TEST_F(BackupE2e, EachOperationEndsWithANotice)
{
    preparedUnit();
    run(Op::StoreOverSaved);
    EXPECT_EQ(panel0(), QStringLiteral("Stored as U08 \"NEWNAME\" and read back identical."));
    EXPECT_EQ(prompts.boxes.back(),
              QStringLiteral("U08 already holds a stored preset.\nDo you want to replace it?"));

    chooseRow(window->widgets().bRecall, *presets.fmRecallPreset, 6); // U02
    QTest::keyClick(presets.fmStoreName, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return panel0().startsWith(QStringLiteral("Recalled")); }));
    EXPECT_EQ(panel0(), QStringLiteral("Recalled U02 \"ONE\"."));

    run(Op::Download);
    EXPECT_TRUE(prompts.boxes.back().startsWith(
        QStringLiteral("Every user preset on the unit will be replaced by the 2 presets of "
                       "distinct.unt.\nThe unit's presets are backed up first.")))
        << prompts.boxes.back().toStdString();
    EXPECT_TRUE(panel0().startsWith(
        QStringLiteral("2 presets of distinct.unt written and read back identical. Backup: ")))
        << panel0().toStdString();

    run(Op::FactoryDefault);
    EXPECT_EQ(panel0(), QStringLiteral("The unit was reset to its factory presets."));
}

// A unit that keeps another byte than it was sent is caught by the read-back, which names
// the preset; the user may restore the backup at once.
TEST_F(BackupE2e, ReadBackNamesThePresetTheUnitKeptWrong)
{
    UnitSettings failing;
    failing.storedFaultPreset = 2 + Preset::kFirstUserPreset; // U03, only in the file
    failing.storedFaultByte = 30;
    UnitOnPty& unit = preparedUnit(failing);
    const UserPresets before = presetsOf(unit.unit());
    QString problem;
    prompts.answer = [&](const QString& text) {
        if (text.contains(QStringLiteral("restore the backup")))
            problem = text;
        return true; // go on, and restore
    };
    const int chunks = logCount(QStringLiteral("PRESET DATA"));
    run(Op::Download);
    ASSERT_TRUE(WaitUntil([&] { return !problem.isEmpty(); }));
    EXPECT_TRUE(problem.startsWith(QStringLiteral(
        "The unit did not keep these presets of distinct.unt as they were sent: U03.\n")))
        << problem.toStdString();
    ASSERT_TRUE(WaitUntil([&] {
        return transfers.running() == Transfers::Kind::None && presetsOf(unit.unit()) == before &&
               logCount(QStringLiteral("PRESET DATA")) >= chunks + 5;
    }));

    // A store into the failing preset is caught the same way; declined, the unit keeps it.
    prompts.answer = [](const QString& text) { return !text.contains("restore the backup"); };
    problem.clear();
    const std::size_t boxes = prompts.boxes.size();
    storeAsUser(2, QStringLiteral("FAULTY"));
    ASSERT_TRUE(WaitUntil([&] { return prompts.boxes.size() > boxes; }));
    ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
    EXPECT_EQ(prompts.boxes.back(),
              QStringLiteral("U03 was not stored as it was sent: the unit keeps other values."));
    EXPECT_TRUE(window->isEnabled());
}

// When the backup cannot be written, the operation does not start: the unit is left as it
// was and the user is told why. With backups switched off, it goes ahead without one.
TEST_F(BackupE2e, ABackupThatCannotBeWrittenStopsTheOperation)
{
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would go
    blocker.close();
    presets.backups.setPath(blocker.fileName() + QStringLiteral("/backups"));
    for (Op op : {Op::Download, Op::FactoryDefault, Op::StoreOverSaved}) {
        SCOPED_TRACE(nameOf(op));
        UnitOnPty& unit = preparedUnit();
        const UserPresets before = presetsOf(unit.unit());
        const std::size_t boxes = prompts.boxes.size();
        run(op);
        ASSERT_TRUE(WaitUntil([&] { return prompts.boxes.size() > boxes + 1; }));
        EXPECT_TRUE(prompts.boxes.back().contains(
            QStringLiteral("did not start: the backup of the unit's presets could not be written")))
            << prompts.boxes.back().toStdString();
        EXPECT_TRUE(
            prompts.boxes.back().endsWith(QStringLiteral("\nNothing on the unit was changed.")));
        EXPECT_TRUE(presetsOf(unit.unit()) == before);
        for (uint8_t code : {uint8_t(FACTORY_DEFAULT), uint8_t(CM_MCS_DOWNLOAD::kCode),
                             uint8_t(STORE_PRESET), uint8_t(CM_MCS_PRESETNAME::kCode)})
            EXPECT_TRUE(requestsOf(unit, code).empty()) << int(code);
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(panel2(), QStringLiteral("OnLine"));
        window->widgets().bnConnect->click();
    }

    presets.backups.setEnabled(false);
    UnitOnPty& unit = preparedUnit();
    run(Op::FactoryDefault);
    EXPECT_FALSE(unit.unit().isSaved(1));
    EXPECT_TRUE(presets.transfers->lastBackup().isEmpty());
}

// An upload whose unit file cannot be written keeps the presets it read and offers another
// name; the unit is not read a second time.
TEST_F(BackupE2e, AnUploadFileThatCannotBeWrittenIsOfferedAnotherName)
{
    UnitOnPty& unit = preparedUnit();
    const QString good = dir.filePath(QStringLiteral("kept.unt"));
    prompts.files = {dir.filePath(QStringLiteral("missing/folder/lost.unt")), good};
    window->widgets().Upload->trigger();
    ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
    EXPECT_TRUE(presetsOf(good) == presetsOf(unit.unit()));
    EXPECT_EQ(requestsOf(unit, READ_PRESET).size(), 2u);
    EXPECT_EQ(prompts.boxes.back(), QStringLiteral("The presets read from the unit are still "
                                                   "here.\nDo you want to save them under "
                                                   "another name?"));
    EXPECT_EQ(panel0(), QStringLiteral("2 presets uploaded into kept.unt."));
}

// While the unit's settings are still being read after connecting, a store or a recall
// waits: the preset number the chain reads would otherwise replace the one the store is
// written under, and the store would land on another preset.
TEST_F(BackupE2e, StoreAndRecallWaitForTheStartUpChain)
{
    UnitOnPty& unit = addUnit();
    StoreOnUnit(unit.unit(), 1, 41, "ONE");
    connectTo(unit);
    ASSERT_TRUE(window->readingUnitSettings());
    for (QPushButton* button : {window->widgets().bStore, window->widgets().bRecall}) {
        const std::size_t boxes = prompts.boxes.size();
        button->click();
        ASSERT_EQ(prompts.boxes.size(), boxes + 1);
        EXPECT_EQ(prompts.boxes.back(),
                  QStringLiteral("Please wait until the unit's settings are read."));
    }
    EXPECT_FALSE(presets.fmStorePreset->isVisible());
    EXPECT_FALSE(presets.fmRecallPreset->isVisible());
    ASSERT_TRUE(waitForChainEnd());
    EXPECT_FALSE(window->readingUnitSettings());
    EXPECT_TRUE(requestsOf(unit, CM_MCS_PRESETNAME::kCode).empty());
}
