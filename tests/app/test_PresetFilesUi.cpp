/*
 * Tests the preset and unit file routines against a PresetTestHost, with files written into a
 * temporary folder. Each test writes raw bytes, queues the path the file dialog should answer in
 * fakePrompts.files, and calls the routine. It then checks the message boxes, the commands the
 * host recorded, its refresh count and the model. An empty file queue stands for a cancelled
 * dialog, and the host records commands only while online is true.
 */
#include "PresetTestHost.h"
#include "app/PresetFilesUi.h"
#include "link/Commands.h"
#include "model/Presetfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh host, on-line and holding the model's defaults, and its own temporary
// folder.
struct PresetFilesUi : ::testing::Test
{
    PresetTestHost host;
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The texts of all boxes shown so far, first first.
    QStringList messages() const
    {
        QStringList out;
        for (const auto& box : host.fakePrompts.boxes)
            out << box.text;
        return out;
    }
};

} // namespace

TEST_F(PresetFilesUi, PresetFileOfTheWrongLengthIsRefused)
{
    struct Case
    {
        int size;
        bool accepted;
    };
    // Lengths on both sides of 193 and an empty file are refused with the same message; the
    // accepted case comes last, so a refresh count of 1 there shows that no refused file refreshed
    // the window.
    for (const Case c : {Case{192, false}, Case{194, false}, Case{0, false}, Case{193, true}}) {
        host.sent.clear();
        host.fakePrompts.boxes.clear();
        // No line end: only the length is examined.
        write(QStringLiteral("p.prs"), QByteArray(c.size, char(0x12)));
        host.fakePrompts.files = {path(QStringLiteral("p.prs"))};
        OpenPresetFile(host);
        if (c.accepted) {
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_FALSE(host.sent.empty());
            EXPECT_EQ(host.refreshes, 1);
        } else {
            EXPECT_EQ(messages(), QStringList{QStringLiteral(" The unit type is unmatched!! ")})
                << c.size;
            EXPECT_TRUE(host.sent.empty());
        }
    }
    host.fakePrompts.boxes.clear();
    // The file queue is empty now, so the dialog answers as cancelled: no message and no further
    // refresh.
    OpenPresetFile(host); // cancelled
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(host.refreshes, 1);
}

TEST_F(PresetFilesUi, SavedPresetReopensWithoutTheLiveOnlyFields)
{
    // A name with a line end and a zero byte inside: the file is raw bytes throughout.
    host.model().SetPresetName(std::string("A\r\n\0B", 5));
    host.model().SetGain(1, 0, 77);
    // The image is taken before saving, so reopening must reproduce it byte for byte.
    const PresetFileImage saved = host.model().PackPresetFileImage();
    // The working folder is moved away to check that saving puts it back to the program's folder.
    QDir::setCurrent(dir.path());
    // The dotted folder name checks that only the file's own suffix is swapped: live.set is
    // written as dotted.dir/live.prs.
    host.fakePrompts.files = {path(QStringLiteral("dotted.dir/live.set"))};
    QDir(dir.path()).mkdir(QStringLiteral("dotted.dir"));
    SavePresetFile(host);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("dotted.dir/live.prs"))));
    EXPECT_EQ(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).path());

    host.model().ResetToDefault();
    // These live-only fields are set after the reset; opening the file must leave them at 2, 7 and
    // 1.
    host.model().SetInputSelect(2);
    host.model().SetKeyShift(7);
    host.model().SetMute(1);
    host.sent.clear();
    host.fakePrompts.files = {path(QStringLiteral("dotted.dir/live.prs"))};
    OpenPresetFile(host);

    EXPECT_EQ(host.model().PackPresetFileImage(), saved);
    EXPECT_EQ(host.model().inputSelect(), 2);
    EXPECT_EQ(host.model().keyShift(), 7);
    EXPECT_EQ(host.model().mute(), 1);
    // Every command of the load is queued with append set, and none touches the live-only fields.
    for (const auto& s : host.sent) {
        EXPECT_TRUE(s.append);
        EXPECT_NE(s.cmd.code, CM_MCS_IN_SEL::kCode);
        EXPECT_NE(s.cmd.code, CM_MCS_SHIFT::kCode);
        EXPECT_NE(s.cmd.code, CM_MCS_MUTE::kCode);
    }
    // The same commands, in the same order, as the model sends for the image.
    PresetTestHost reference;
    reference.model().ApplyPresetFileImage(saved);
    ASSERT_EQ(host.sent.size(), reference.sent.size());
    for (std::size_t i = 0; i < host.sent.size(); ++i)
        EXPECT_EQ(host.sent[i].cmd.Encode(), reference.sent[i].cmd.Encode()) << i;
}

// No file is queued, so the save dialog is cancelled; the folder is restored all the same and
// nothing is shown.
TEST_F(PresetFilesUi, CancelledSaveStillRestoresTheProgramFolder)
{
    QDir::setCurrent(dir.path());
    SavePresetFile(host);
    EXPECT_EQ(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).path());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PresetFilesUi, UnitFileIsCheckedForLinkLengthAndMagic)
{
    const QByteArray magic = PresetFiles::kUnitMagic;
    struct Case
    {
        bool online;
        QByteArray bytes;
        QString message; // empty: accepted
    };
    // Off-line with a long enough body, one byte short, a wrong magic with a long body, and a body
    // accepted: 3151 bytes after the magic are refused and 3152 accepted.
    const Case cases[] = {
        {false, magic + QByteArray(3184, 'd'), QStringLiteral("You Must Connect First !!")},
        {true, magic + QByteArray(3151, 'd'),
         QStringLiteral(" The file can not be loaded all presets !! ")},
        {true, QByteArray("***KaraokeFile*!") + QByteArray(3184, 'd'),
         QStringLiteral(" The file not match the machine !! ")},
        {true, magic + QByteArray(3152, 'd'), QString()},
    };
    for (const Case& c : cases) {
        host.online = c.online;
        host.fakePrompts.boxes.clear();
        write(QStringLiteral("u.unt"), c.bytes);
        host.fakePrompts.files = {path(QStringLiteral("u.unt"))};
        PresetBank bank{};
        // A sentinel in the bank: 42 stays on refusal, and a successful read overwrites it with
        // the file's 'd' bytes.
        bank[0][0] = 42;
        const bool read = ReadUnitFile(host, bank);
        EXPECT_EQ(read, c.message.isEmpty()) << c.bytes.size();
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(bank[0][0], read ? 'd' : 42);
        // Off-line the dialog is never shown.
        EXPECT_EQ(host.fakePrompts.files.isEmpty(), c.online);
    }
}
