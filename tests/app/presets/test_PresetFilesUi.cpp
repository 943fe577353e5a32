/*
 * Tests the file actions of the preset editor: opening and saving a preset file, and reading and
 * writing a unit file. They run through a PresetTestHost whose fake prompts supply the picked file
 * names and confirm answers and record every message box, while host.sent records each command the
 * model sends. The cases cover length, header and range checks, byte-exact round trips, the
 * extension actually written, and restoring the working folder to the program's folder after a
 * save. Random, empty, oversized and special files must each be taken or refused with a two-line
 * message. The last test drives a whole window's controls to their ends, then saves and reopens
 * through the menu actions.
 */
#include "app/common/RadioGroup.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/MainPresets.h"
#include "app/presets/PresetFilesUi.h"
#include "app/shell/LazyPages.h"
#include "app/support/EditingFixture.h"
#include "app/support/PresetTestHost.h"
#include "controls/Lupdown.h"
#include "controls/Mypeq.h"
#include "link/Commands.h"
#include "model/Presetfiles.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {

// Each test gets a fresh host and its own temporary folder, and both are discarded when the test
// ends.
struct PresetFilesUi : ::testing::Test
{
    PresetTestHost host;
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    // ASSERT_TRUE in a void helper ends only this helper, so the calling test carries on and fails
    // later if the file is missing.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray bytesOf(const std::vector<uint8_t>& bytes)
    {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
    // A valid preset file built from NormalRecord, which is 193 bytes long in the cases below.
    static QByteArray normalFile()
    {
        return bytesOf(PresetFiles::BuildPresetFile(PackFileImage(NormalRecord())));
    }
    // The output is deterministic for a given engine state, so every run writes the same "random"
    // files.
    static QByteArray randomBytes(std::mt19937& random, int count)
    {
        std::uniform_int_distribution<int> byte(0, 255);
        QByteArray out(count, 0);
        for (char& b : out)
            b = char(byte(random));
        return out;
    }
    // Returns an empty array when the file cannot be opened, so a missing file reads as size 0.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The texts of all message boxes shown so far, in order.
    QStringList messages() const
    {
        QStringList out;
        for (const auto& box : host.fakePrompts.boxes)
            out << box.text;
        return out;
    }
};

} // namespace

TEST_F(PresetFilesUi, PresetFileOfTheWrongLengthIsRefusedSayingItsLength)
{
    // No line end: only the length is examined.
    QByteArray good = normalFile();
    // The last two of the 193 bytes are overwritten so that no line end is left. Acceptance then
    // depends on the length alone.
    good[191] = 'x';
    good[192] = 'y';
    struct Case
    {
        QByteArray bytes;
        QString message; // empty: accepted
    };
    const QString unmatched = QStringLiteral(" The unit type is unmatched!! \n");
    const Case cases[] = {
        {good.left(192), unmatched + QStringLiteral("193 bytes expected, 192 found")},
        {good + 'z', unmatched + QStringLiteral("193 bytes expected, 194 found")},
        {QByteArray(), unmatched + QStringLiteral("193 bytes expected, 0 found")},
        {good, QString()},
    };
    for (const Case& c : cases) {
        // sent and boxes are reset for each case, but refreshes is not. Because the accepted file
        // is the last case, the total of 1 shows that only it refreshed.
        host.sent.clear();
        host.fakePrompts.boxes.clear();
        write(QStringLiteral("p.prs"), c.bytes);
        host.fakePrompts.files = {path(QStringLiteral("p.prs"))};
        OpenPresetFile(host);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages().isEmpty());
            EXPECT_FALSE(host.sent.empty());
            EXPECT_EQ(host.refreshes, 1);
        } else {
            EXPECT_EQ(messages(), QStringList{c.message});
            EXPECT_TRUE(host.sent.empty());
        }
    }
    host.fakePrompts.boxes.clear();
    // The previous open used up the only queued name, so this dialog is cancelled: no message, and
    // no second refresh.
    OpenPresetFile(host); // cancelled
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(host.refreshes, 1);
}

TEST_F(PresetFilesUi, PresetFileWithValuesOutOfRangeIsRefusedAndNothingIsSent)
{
    PresetRecord wild = NormalRecord();
    // 0xF696 is 63126, far past the 0..300 frequency range; the expected message names this value.
    wild.inBPeq[3].freq = 0xF696;
    wild.out1Delay = 21708;
    const PresetFileImage wildImage = PackFileImage(wild);
    std::vector<std::pair<QByteArray, QString>> cases = {
        {bytesOf(PresetFiles::BuildPresetFile(wildImage)),
         QStringLiteral("Music PEQ 4 frequency: 63126 (allowed 0..300)")},
    };
    // Twelve seeded random files of the right length. Each must be refused for some value out of
    // range, never accepted.
    std::mt19937 random(7);
    for (int i = 0; i < 12; ++i)
        cases.push_back({randomBytes(random, 193), QString()});

    // The model is changed and sent is cleared first, so an untouched record shows that a refused
    // file altered nothing.
    host.model().SetGain(1, 2, 55);
    host.sent.clear();
    const PresetRecord before = host.model().record();
    for (const auto& [bytes, reason] : cases) {
        host.fakePrompts.boxes.clear();
        write(QStringLiteral("wild.prs"), bytes);
        host.fakePrompts.files = {path(QStringLiteral("wild.prs"))};
        OpenPresetFile(host);
        ASSERT_EQ(messages().size(), 1);
        const QStringList lines = messages().front().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << messages().front().toStdString();
        EXPECT_EQ(lines[0], QStringLiteral(" The unit type is unmatched!! "));
        if (reason.isEmpty())
            EXPECT_TRUE(lines[1].contains(QStringLiteral(" (allowed "))) << lines[1].toStdString();
        else
            EXPECT_EQ(lines[1], reason);
        EXPECT_TRUE(host.sent.empty());
        EXPECT_EQ(host.refreshes, 0);
        EXPECT_TRUE(host.model().record() == before);
    }
}

TEST_F(PresetFilesUi, SavedPresetReopensWithoutTheLiveOnlyFields)
{
    // Zero bytes and line ends inside the image: the file is raw bytes throughout.
    host.model().SetPresetName(std::string("A\0B", 3));
    host.model().SetGain(1, 0, 0x0D);
    host.model().SetDelay(1, 1, 0x0D0A);
    const PresetFileImage saved = host.model().PackPresetFileImage();
    // The working folder is moved on purpose; after the save it must be the application folder
    // again.
    QDir::setCurrent(dir.path());
    // The typed ".set" is replaced with ".prs" on the file name only. The dot in the folder name
    // is left as it is.
    host.fakePrompts.files = {path(QStringLiteral("dotted.dir/live.set"))};
    QDir(dir.path()).mkdir(QStringLiteral("dotted.dir"));
    SavePresetFile(host);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("dotted.dir/live.prs"))));
    EXPECT_EQ(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).path());

    // Input select, key shift and mute are changed after saving. Opening must neither overwrite
    // them nor send commands for them.
    host.model().ResetToDefault();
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

TEST_F(PresetFilesUi, CancelledSaveStillRestoresTheProgramFolder)
{
    QDir::setCurrent(dir.path());
    // No name is queued, so the save dialog is cancelled, yet the working folder is still
    // restored.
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
    // With the 16-byte header this is 3200 bytes. 3151 bytes of body make 3167, one short of the
    // 3168 minimum, while 3152 make exactly 3168 and are accepted.
    QByteArray wildRecord = magic + QByteArray(3184, 'd');
    // Marking U05 saved makes its preset number byte, 'd' (100), subject to the 4..19 check.
    wildRecord[16 + 199 * 4 + 1] = char(0xFF); // U05 marked saved, but it is all letters "d"
    const Case cases[] = {
        {false, magic + QByteArray(3184, 'd'), QStringLiteral("You Must Connect First !!")},
        {true, magic + QByteArray(3151, 'd'),
         QStringLiteral(" The file can not be loaded all presets !! \n"
                        "At least 3168 bytes expected, 3167 found")},
        {true, QByteArray("***KaraokeFile*!") + QByteArray(3184, 'd'),
         QStringLiteral(" The file not match the machine !! \n"
                        "The file does not begin with ***KaraokeFile**")},
        {true, wildRecord,
         QStringLiteral(" The file not match the machine !! \n"
                        "U05 preset number: 100 (allowed 4..19)")},
        {true, magic + QByteArray(3152, 'd'), QString()},
    };
    for (const Case& c : cases) {
        host.online = c.online;
        host.fakePrompts.boxes.clear();
        write(QStringLiteral("u.unt"), c.bytes);
        host.fakePrompts.files = {path(QStringLiteral("u.unt"))};
        PresetBank bank{};
        // 42 is a marker: it stays when the file is refused and becomes 'd' when the file is read.
        bank[0][0] = 42;
        const bool read = ReadUnitFile(host, bank);
        EXPECT_EQ(read, c.message.isEmpty()) << c.bytes.size();
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(bank[0][0], read ? 'd' : 42);
        // Off-line the dialog is never shown.
        EXPECT_EQ(host.fakePrompts.files.isEmpty(), c.online);
    }
}

TEST_F(PresetFilesUi, SavingUnderAnotherExtensionAsksAboutTheFileWritten)
{
    const QByteArray old("an older preset");
    struct Case
    {
        QString typed;
        bool exists; // whether the file written is there before
        bool answer; // what the user answers, when asked
        bool asked;  // whether the question is about the file actually written
    };
    // Rows are typed name, bar.prs existing beforehand, the answer given, and whether the editor
    // itself asks about bar.prs. When "bar.prs" itself is typed, the dialog already asked, so no
    // second question follows.
    const Case cases[] = {
        {QStringLiteral("bar.txt"), true, false, true},
        {QStringLiteral("bar.txt"), true, true, true},
        {QStringLiteral("bar"), true, true, true},
        {QStringLiteral("bar.prs"), true, true, false}, // the dialog itself asked
        {QStringLiteral("bar.txt"), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QFile::remove(path(QStringLiteral("bar.prs")));
        if (c.exists)
            write(QStringLiteral("bar.prs"), old);
        host.fakePrompts.boxes.clear();
        host.fakePrompts.confirmAnswer = c.answer;
        host.fakePrompts.files = {path(c.typed)};
        QDir::setCurrent(dir.path());
        SavePresetFile(host);

        if (c.asked) {
            ASSERT_EQ(host.fakePrompts.boxes.size(), 1u);
            EXPECT_EQ(host.fakePrompts.boxes[0].kind, QStringLiteral("confirm"));
            EXPECT_EQ(host.fakePrompts.boxes[0].text,
                      QStringLiteral("bar.prs already exists.\nDo you want to replace it?"));
        } else {
            EXPECT_TRUE(host.fakePrompts.boxes.empty());
        }
        // The file is replaced unless a question was asked and declined; 193 bytes means the new
        // preset was written.
        const bool written = !c.asked || c.answer;
        EXPECT_EQ(read(QStringLiteral("bar.prs")).size(), written ? 193 : old.size());
        // Nothing is ever created under the typed name itself unless that name is bar.prs.
        EXPECT_FALSE(QFile::exists(path(c.typed)) && c.typed != QStringLiteral("bar.prs"));
        EXPECT_EQ(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).path());
    }

    // The unit file at the end of an upload: declining keeps the older file.
    write(QStringLiteral("all.unt"), old);
    host.fakePrompts.boxes.clear();
    host.fakePrompts.confirmAnswer = false;
    host.fakePrompts.files = {path(QStringLiteral("all.dat"))};
    // WriteUnitFile also saves under ".unt". Declining the question returns Cancelled and leaves
    // the older file untouched.
    EXPECT_EQ(WriteUnitFile(host), PresetFiles::Result::Cancelled);
    ASSERT_EQ(host.fakePrompts.boxes.size(), 1u);
    EXPECT_EQ(host.fakePrompts.boxes[0].text,
              QStringLiteral("all.unt already exists.\nDo you want to replace it?"));
    EXPECT_EQ(read(QStringLiteral("all.unt")), old);
    host.fakePrompts.confirmAnswer = true;
    host.fakePrompts.files = {path(QStringLiteral("all.dat"))};
    EXPECT_EQ(WriteUnitFile(host), PresetFiles::Result::Ok);
    EXPECT_EQ(read(QStringLiteral("all.unt")).size(), int(PresetFiles::kUnitFileSize));
}

// Whatever a user picks in either open dialog, the editor answers with a message or takes
// the file; it never stops, waits, or sends anything for a file it refuses.
TEST_F(PresetFilesUi, AnyFileAUserMightPickIsTakenOrRefusedWithAReason)
{
    std::mt19937 random(2024);
    QByteArray unitWithNoise = QByteArray(PresetFiles::kUnitMagic) + randomBytes(random, 3184);
    // The header is valid and record 0 is marked saved, so the random body reaches the per-record
    // checks.
    unitWithNoise[16 + 1] = char(0xFF);
    write(QStringLiteral("preset.txt"), normalFile()); // a good preset, another extension
    write(QStringLiteral("noise.prs"), randomBytes(random, 193));
    write(QStringLiteral("noise.unt"), unitWithNoise);
    write(QStringLiteral("long.prs"), randomBytes(random, 5000));
    write(QStringLiteral("empty.prs"), QByteArray());
    QDir(dir.path()).mkdir(QStringLiteral("folder.prs"));
    // Opening a FIFO for reading with no writer blocks. This case therefore checks that the editor
    // never waits on a file it is given.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo.prs"))).constData(), 0600), 0);
    struct Case
    {
        QString file;
        bool presetTaken;
    };
    const Case cases[] = {
        {QStringLiteral("preset.txt"), true}, {QStringLiteral("noise.prs"), false},
        {QStringLiteral("noise.unt"), false}, {QStringLiteral("long.prs"), false},
        {QStringLiteral("empty.prs"), false}, {QStringLiteral("folder.prs"), false},
        {QStringLiteral("fifo.prs"), false},  {QStringLiteral("missing.prs"), false},
    };
    const QStringList firstLines = {
        QStringLiteral(" The unit type is unmatched!! "),
        QStringLiteral(" The file can not be loaded all presets !! "),
        QStringLiteral(" The file not match the machine !! "),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Every file is tried through both open dialogs.
        for (bool asUnitFile : {false, true}) {
            host.sent.clear();
            host.fakePrompts.boxes.clear();
            host.fakePrompts.files = {path(c.file)};
            bool taken = false;
            if (asUnitFile) {
                PresetBank bank{};
                taken = ReadUnitFile(host, bank);
            } else {
                OpenPresetFile(host);
                // For a preset, taken means commands were sent.
                taken = !host.sent.empty();
            }
            // Only the good preset under ".txt", opened as a preset, may be taken; no file here is
            // a valid unit file.
            EXPECT_EQ(taken, !asUnitFile && c.presetTaken);
            if (taken)
                continue;
            EXPECT_TRUE(host.sent.empty());
            ASSERT_EQ(messages().size(), 1);
            const QStringList lines = messages().front().split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 2);
            // Each refusal starts with one of the three headings and gives a non-empty reason on
            // its second line.
            EXPECT_TRUE(firstLines.contains(lines[0])) << lines[0].toStdString();
            EXPECT_FALSE(lines[1].isEmpty());
        }
    }
}

namespace {

/// Moves an up-down to one end of its range with a user's click, so its handlers run as
/// for a user: set quietly one step short, then clicked.
void clickToEnd(LUpDown* upDown, bool atMaximum)
{
    // Setting the position quietly one step short and then clicking lands exactly on the end
    // through the user's path. For example, with a maximum of 300 and an increment of 1, it sets
    // 299 and clicks Up.
    const int end = atMaximum ? upDown->maximum() : upDown->minimum();
    upDown->setPosition(atMaximum ? end - upDown->increment() : end + upDown->increment());
    upDown->click(atMaximum ? LUpDown::Up : LUpDown::Down);
}

void clickTo(QAbstractButton* box, bool checked)
{
    // The box is clicked only when it differs, so its handler runs and a box already in place is
    // not toggled off.
    if (box->isChecked() != checked)
        box->click();
}

/// Every control of the main window that a preset file holds, at one end of its range.
void everyControlTo(TfmMain& window, bool atMaximum)
{
    // Sliders are set directly to their minimum or maximum.
    for (auto* slider : window.findChildren<QAbstractSlider*>())
        slider->setValue(atMaximum ? slider->maximum() : slider->minimum());
    for (auto* peq : window.findChildren<TMyPEQ*>()) {
        for (int band = 0; band < peq->GetChannelNumber(); ++band) {
            clickToEnd(peq->frequencyUpDown(band), atMaximum);
            clickToEnd(peq->qUpDown(band), atMaximum);
            clickToEnd(peq->gainUpDown(band), atMaximum);
            QComboBox* type = peq->typeList(band);
            // The last type at the maximum, the first at the minimum.
            type->setCurrentIndex(atMaximum ? type->count() - 1 : 0);
            clickTo(peq->bypassBox(band), atMaximum);
        }
    }
    // The limits last: a limit never goes below its channel's gain.
    for (auto* upDown : window.findChildren<LUpDown*>())
        if (upDown->objectName().contains(QStringLiteral("Limit"), Qt::CaseInsensitive))
            clickToEnd(upDown, atMaximum);
    // Boxes owned by a PEQ are skipped because their bypass boxes were set above.
    for (auto* box : window.findChildren<QCheckBox*>())
        if (!qobject_cast<TMyPEQ*>(box->parentWidget()))
            clickTo(box, atMaximum);
    // The last or the first button of each radio group is clicked.
    for (auto* group : window.findChildren<RadioGroup*>())
        group->button(atMaximum ? group->count() - 1 : 0)->click();
}

} // namespace

// Whatever the editor's controls can be set to, the file it saves opens again.
TEST_F(EditingTest, APresetSavedAtTheEndsOfEveryControlOpensAgain)
{
    QTemporaryDir dir;
    for (bool atMaximum : {false, true}) {
        SCOPED_TRACE(atMaximum ? "every control at its maximum" : "every control at its minimum");
        // A new window is built on each pass, so nothing from the previous pass carries over.
        window = std::make_unique<RecordingMain>(prompts);
        // Lazily built pages would otherwise hold no controls for the findChildren calls to move.
        LazyPages::of(*window)->buildAll(); // every control of every page is moved
        everyControlTo(*window, atMaximum);
        const PresetRecord& r = record();
        // The ends were reached, not only some values in between. The delay and effect
        // bars run from a negative minimum to 0, so their minimum is the longest delay.
        EXPECT_EQ(r.out1Delay, atMaximum ? 0 : 4800);
        EXPECT_EQ(r.echoDelay, atMaximum ? 0 : 400);
        EXPECT_EQ(r.inAPeq[0].freq, atMaximum ? 300 : 0);
        EXPECT_EQ(r.inBPeq[1].q, atMaximum ? 100 : 0);
        EXPECT_EQ(r.out3Peq[2].gain, atMaximum ? 48 : 0);
        EXPECT_EQ(r.fbtLevel, atMaximum ? 6 : 0);
        EXPECT_EQ(r.peqBypass[0], atMaximum ? 0x7F : 0);
        // This is the image the reopened window must reproduce exactly.
        const PresetFileImage saved = window->model().PackPresetFileImage();

        const QString file = dir.filePath(QStringLiteral("ends.prs"));
        prompts.files = {file};
        // Save runs through the menu action, taking the queued file name.
        window->widgets().Save->trigger();
        ASSERT_TRUE(QFile::exists(file));

        // Opening in a fresh window shows that the file alone restores every value.
        window = std::make_unique<RecordingMain>(prompts);
        prompts.boxes.clear();
        prompts.files = {file};
        window->widgets().Open->trigger();
        EXPECT_TRUE(prompts.boxes.empty()) << prompts.boxes.front().text.toStdString();
        EXPECT_FALSE(window->sent.empty());
        EXPECT_EQ(window->model().PackPresetFileImage(), saved);
    }
}
