// The backup folder: names, listing, keeping the newest of each unit, and the settings
// window's switch.
#include "app/presets/BackupFolder.h"
#include "app/presets/SettingsDialog.h"
#include "model/Presetfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A bank with user presets `users` saved, each named after its index.
PresetBank bankWith(std::initializer_list<int> users, SavedFlags& saved)
{
    // The bank starts zeroed. Each listed slot k gets byte 0 set to k + kFirstUserPreset, byte 1
    // set to the saved status, and a 7-byte name in bytes 2..8.
    PresetBank bank{};
    saved = SavedFlags{};
    for (int k : users) {
        BankSlot& slot = bank[std::size_t(k)];
        slot[0] = uint8_t(k + Preset::kFirstUserPreset);
        slot[1] = Preset::kSavedStatus;
        // The name is padded with spaces and then cut to 7 characters: k = 9 gives "P9" plus five
        // spaces, and k = 10 gives "P10" plus four.
        const std::string name = "P" + std::to_string(k) + "     ";
        std::copy_n(name.begin(), 7, slot.begin() + 2);
        // Only the listed slots are flagged saved; the rest stay false from the reset above.
        saved[std::size_t(k)] = true;
    }
    return bank;
}

} // namespace

TEST(BackupFolder, UnitKeysAreSafeFileNames)
{
    // Pairs of port path and expected key. Each key keeps the last path component, with "_" and
    // spaces replaced by "-". A lone ".." or an empty path gets a "unit" form instead.
    const std::pair<const char*, const char*> cases[] = {
        {"/dev/ttyUSB0", "ttyUSB0"},
        {"/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0",
         "usb-FTDI-FT232R-A50285BI-if00-port0"}, // "_" divides unit and time in names
        {"/tmp/karaoke-dsp-ports-0/unit 2", "unit-2"},
        {"/dev/..", "unit-.."},
        {"", "unit"},
    };
    for (const auto& [port, key] : cases)
        EXPECT_EQ(BackupFolder::UnitKey(QLatin1String(port)), QLatin1String(key)) << port;
}

// Backups list newest first with what they hold; each unit keeps only its newest twenty,
// and other units' backups and foreign files are left alone.
TEST(BackupFolder, KeepsTheNewestTwentyOfEachUnit)
{
    QTemporaryDir dir;
    BackupFolder folder(dir.filePath(QStringLiteral("deep/backups")));
    SavedFlags saved{};
    const PresetBank bank = bankWith({0, 9}, saved);
    QString error;
    // This backup belongs to another unit, so pruning ttyUSB0 must not touch it.
    const QString other = folder.write(QStringLiteral("ttyUSB1"), bank, saved, &error);
    ASSERT_FALSE(other.isEmpty()) << error.toStdString();
    // A file with a backup-like extension but not a backup's name must also survive pruning.
    QFile foreign(folder.path() + QStringLiteral("/notes.unt"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    QStringList written;
    // Writing two more backups than are kept makes the first two written the ones pruned.
    for (int i = 0; i < BackupFolder::kKeptPerUnit + 2; ++i)
        written << folder.write(QStringLiteral("ttyUSB0"), bank, saved, &error);
    const std::vector<BackupEntry> entries = folder.list();
    // The list holds ttyUSB0's kept backups plus the single ttyUSB1 backup.
    ASSERT_EQ(entries.size(), std::size_t(BackupFolder::kKeptPerUnit + 1));
    EXPECT_EQ(entries.front().path, written.back());
    EXPECT_EQ(entries.front().unit, QStringLiteral("ttyUSB0"));
    // Saved slot k is listed as U(k+1), two digits, followed by its trimmed name: slot 0 shows as
    // "U01 P0" and slot 9 as "U10 P9".
    EXPECT_EQ(entries.front().names,
              (QStringList{QStringLiteral("U01 P0"), QStringLiteral("U10 P9")}));
    EXPECT_FALSE(QFile::exists(written[0]));
    EXPECT_FALSE(QFile::exists(written[1]));
    EXPECT_TRUE(QFile::exists(written[2]));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(foreign.exists());
    // Entries must be ordered by time taken, newest first, never increasing down the list.
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_GE(entries[i - 1].taken, entries[i].taken);

    PresetBank back{};
    ASSERT_EQ(PresetFiles::ReadUnitFile(QFile::encodeName(written.back()).toStdString(), back),
              PresetFiles::Result::Ok);
    EXPECT_EQ(back[0], bank[0]);
    EXPECT_EQ(back[9], bank[9]);
    // A slot not flagged saved reads back with the empty-record marker in byte 1.
    EXPECT_EQ(back[1][1], PresetFiles::kEmptyRecordByte);
}

TEST(BackupFolder, AFolderThatCannotBeMadeIsAnError)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No directory can be created under a path that is a regular file, so the write must fail.
    const BackupFolder folder(blocker.fileName() + QStringLiteral("/backups"));
    SavedFlags saved{};
    QString error;
    // A failed write returns an empty path and puts the blocking path into the error text.
    EXPECT_TRUE(folder.write(QStringLiteral("u"), bankWith({1}, saved), saved, &error).isEmpty());
    EXPECT_TRUE(error.contains(blocker.fileName())) << error.toStdString();
    EXPECT_TRUE(folder.list().empty());
}

// The switch in Tools > Settings: Enter keeps the change, Escape does not; it is kept in
// the settings between runs, on by default.
TEST(SettingsWindow, TheBackupSwitchIsKeptWithEnterAndRemembered)
{
    QTemporaryDir dir;
    BackupFolder folder(dir.path());
    // The first pass clicks the box and presses Escape, so the switch stays on. The second pass
    // clicks it and presses Return, so it is turned off.
    for (const auto& [key, kept] : {std::pair{Qt::Key_Escape, true}, {Qt::Key_Return, false}}) {
        // EditSettings blocks in the dialog's own event loop, so this zero-delay timer runs only
        // once that loop is running and the dialog is active.
        QTimer::singleShot(0, [key = key] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("cbBackups"));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isChecked());
            box->click();
            QTest::keyClick(dialog, key);
        });
        EditSettings(folder, nullptr);
        EXPECT_EQ(folder.enabled(), kept);
    }

    // The settings file is new. Reading from it must leave a fresh folder on, the default; after
    // writing the folder's off state, reading again turns it off.
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    BackupFolder fresh(dir.path());
    ReadBackupChoice(settings, fresh);
    EXPECT_TRUE(fresh.enabled());
    WriteBackupChoice(settings, folder);
    ReadBackupChoice(settings, fresh);
    EXPECT_FALSE(fresh.enabled());
}
