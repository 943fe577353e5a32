/*
 * Exercises PresetFiles, reading and writing single presets and whole-unit files in a real
 * temporary folder, with LUnitControl where a file meets the model. A preset file is the 191-byte
 * file image followed by CR LF, 193 bytes in all. A unit file is a 16-byte magic text followed by
 * sixteen 199-byte records, each a 197-byte bank slot and CR LF. The tests pin the sizes and range
 * checks a read applies, and that a refused read leaves the caller's buffer untouched and gives a
 * reason. They also show that writing replaces a file only once complete, and which leftover
 * temporary files a save clears.
 */
#include "model/Lunitcontrol.h"
#include "model/Presetfiles.h"
#include "test_LunitcontrolOwner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace PresetFiles;
using Bytes = std::vector<uint8_t>;

namespace {

/// A fresh folder for one test, removed afterwards.
class PresetFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, which is why it gets the string's own buffer; it
        // returns null on failure.
        std::string templ = (fs::temp_directory_path() / "kde-presetfiles-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(templ.data()));
        m_dir = templ;
    }
    void TearDown() override
    {
        std::error_code ec;
        // The error_code form keeps a failed cleanup from throwing out of TearDown.
        fs::remove_all(m_dir, ec);
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    static void write(const std::string& p, const Bytes& bytes)
    {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes read(const std::string& p)
    {
        std::ifstream in(p, std::ios::binary);
        // Reads every byte, line ends and zeros included, since the stream is binary and
        // istreambuf_iterator skips no whitespace.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        // Sorted, so listings compare equal whatever order the directory yields.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

/// A preset whose image holds the bytes 0x00, 0x0D, 0x0A and 0x1A in places where a text
/// reader would stop or turn them into something else, every value within its range.
PresetRecord recordWithLineBytes()
{
    PresetRecord r = NormalRecord();
    r.name = {'L', 'I', 'N', 'E', 'S', ' ', ' '};
    r.inAGain = 0x0D;
    r.inAPeq[0].q = 0x0A;
    r.inAPeq[1].freq = 0x0D; // 00 0D
    r.reverbTime = 0x1A;
    r.out1Delay = 0x0D0A; // 0D 0A inside the image
    r.out2Delay = 0x0A0D;
    r.out3Balance = 0;
    r.out4Delay = 0x0D0A; // the last two bytes before the masks
    // The first two masks hold 0x0A and 0x0D; the other four stay clear.
    r.peqBypass = {0x0A, 0x0D, 0, 0, 0, 0};
    return r;
}

PresetFileImage imageWithLineBytes()
{
    return PackFileImage(recordWithLineBytes());
}

TEST(PresetFilesText, EveryResultHasItsMessage)
{
    // Ok and Cancelled carry no message; each failure has its own fixed text, surrounding spaces
    // included.
    const std::pair<Result, std::string> cases[] = {
        {Result::Ok, ""},
        {Result::Cancelled, ""},
        {Result::UnitTypeUnmatched, " The unit type is unmatched!! "},
        {Result::NotAllPresets, " The file can not be loaded all presets !! "},
        {Result::NotMatchMachine, " The file not match the machine !! "},
        {Result::NotConnected, "You Must Connect First !!"},
        {Result::ReadFailed, " The file can not be read !! "},
        {Result::WriteFailed, " The file can not be written !! "},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(MessageText(result), text);
}

TEST(PresetFilesText, ExtensionOfTheFileNameOnlyIsReplaced)
{
    // Only the last path component's extension is replaced, and dots in folder names are ignored.
    // A name without a dot gains .prs, and "live." becomes live.prs. A name that starts with a dot
    // counts as having no extension. A path that is empty or ends in a slash yields an empty
    // string.
    const std::pair<std::string, std::string> cases[] = {
        {"live.set", "live.prs"},
        {"live", "live.prs"},
        {"live.prs", "live.prs"},
        {"live.", "live.prs"},
        {"a.b.c", "a.b.prs"},
        {"/home/u/my.presets/live.set", "/home/u/my.presets/live.prs"},
        {"/home/u/my.presets/live", "/home/u/my.presets/live.prs"},
        {"dir.x/.hidden", "dir.x/.hidden.prs"},
        {"/", ""},
        {"dir.x/", ""},
        {"", ""},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(WithExtension(chosen, ".prs"), written) << chosen;
}

TEST_F(PresetFilesTest, PresetFileMustBeExactly193Bytes)
{
    const PresetFileImage image = imageWithLineBytes();
    // 193 bytes: the 191-byte image, then the two line-end bytes.
    Bytes exact = BuildPresetFile(image);
    ASSERT_EQ(exact.size(), 193u);
    Bytes noLineEnd = exact;
    noLineEnd[191] = 'x'; // the line end is not examined
    noLineEnd[192] = 'y';
    // Any size but exactly 193 is refused, a whole unit file among them.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"192 bytes", Bytes(exact.begin(), exact.end() - 1)},
        {"194 bytes",
         [&] {
             Bytes b = exact;
             b.push_back(0x0A);
             return b;
         }()},
        {"a whole unit file", BuildUnitFile({}, {})},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        write(path("f.prs"), bytes);
        PresetFileImage out{};
        EXPECT_EQ(ReadPresetFile(path("f.prs"), out), Result::UnitTypeUnmatched);
        // A refused read leaves the output image all zero, as it was passed in.
        EXPECT_EQ(out, PresetFileImage{});
        EXPECT_EQ(ParsePresetFile(bytes, out), Result::UnitTypeUnmatched);
    }
    PresetFileImage out{};
    // A missing file and a folder give the same result as a wrong size.
    EXPECT_EQ(ReadPresetFile(path("missing.prs"), out), Result::UnitTypeUnmatched);
    EXPECT_EQ(ReadPresetFile(m_dir.string(), out), Result::UnitTypeUnmatched);

    write(path("f.prs"), noLineEnd);
    EXPECT_EQ(ReadPresetFile(path("f.prs"), out), Result::Ok);
    EXPECT_EQ(out, image);
}

TEST_F(PresetFilesTest, ImageWithLineEndAndZeroBytesSurvivesSaveAndOpen)
{
    RecordingOwner owner;
    LUnitControl saved(owner);
    saved.ApplyPresetFileImage(imageWithLineBytes());
    saved.SetKeyShift(9);
    saved.SetInputSelect(2);
    saved.SetMute(1);

    std::string written;
    // Choosing live.set writes live.prs, and the name actually written comes back through the last
    // argument.
    ASSERT_EQ(WritePresetFile(path("live.set"), saved.PackPresetFileImage(), &written), Result::Ok);
    EXPECT_EQ(written, path("live.prs"));
    const PresetFileImage image0 = imageWithLineBytes();
    Bytes expected(image0.begin(), image0.end());
    // The written file is the image byte for byte, then CR LF, so the 0x0D, 0x0A and 0x00 bytes
    // inside the image come back unchanged.
    expected.insert(expected.end(), {0x0D, 0x0A});
    EXPECT_EQ(read(written), expected);

    PresetFileImage image{};
    ASSERT_EQ(ReadPresetFile(written, image), Result::Ok);
    LUnitControl opened(owner);
    owner.sent.clear();
    opened.ApplyPresetFileImage(image);
    // The opened model matches the saved one except for the three live settings. No preset file
    // holds them, so they stay at the defaults: key shift 5, input select 0, mute 0.
    PresetRecord expectedRecord = saved.record();
    expectedRecord.keyShift = 5;
    expectedRecord.inputSelect = 0;
    expectedRecord.mute = 0;
    EXPECT_TRUE(opened.record() == expectedRecord);
    // Applying the opened image sends 59 commands.
    EXPECT_EQ(owner.sent.size(), 59u);
}

TEST_F(PresetFilesTest, SavingLiveSetInADottedFolderWritesLivePrsThere)
{
    fs::create_directory(path("my.presets"));
    const std::string chosen = path("my.presets/live.set");
    // The file lands beside the chosen name in the same dotted folder; nothing named live.set is
    // created and no other entry appears.
    ASSERT_EQ(WritePresetFile(chosen, imageWithLineBytes()), Result::Ok);
    EXPECT_TRUE(fs::exists(path("my.presets/live.prs")));
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_EQ(entries(), std::vector<std::string>{"my.presets"});
    // A path ending in a slash names no file and is treated as cancelled, matching the empty
    // result WithExtension gives for it.
    EXPECT_EQ(WritePresetFile(path("my.presets/"), imageWithLineBytes()), Result::Cancelled);
}

TEST_F(PresetFilesTest, WritingReplacesAnExistingFileOnlyWhenComplete)
{
    const Bytes old(500, 0x33);
    write(path("keep.prs"), old);
    fs::permissions(path("keep.prs"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A file size limit makes the write itself fail part way.
    struct rlimit saved;
    // An RLIMIT_FSIZE of 100 bytes makes the 193-byte write fail partway. SIGXFSZ is ignored so
    // the process gets a write error instead of being killed. Both are restored before any
    // expectation is checked.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result failed = WritePresetFile(path("keep.prs"), imageWithLineBytes());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(failed, Result::WriteFailed);
    // The old 500 bytes are still in place and no temporary file was left beside them.
    EXPECT_EQ(read(path("keep.prs")), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.prs"}); // no partial file left

    ASSERT_EQ(WritePresetFile(path("keep.prs"), imageWithLineBytes()), Result::Ok);
    EXPECT_EQ(read(path("keep.prs")).size(), 193u);
    // A successful replace keeps the permission bits of the file it replaced.
    EXPECT_EQ(fs::status(path("keep.prs")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.prs"});

    // A missing folder is a write failure, not a cancel.
    EXPECT_EQ(WritePresetFile(path("no/such/folder/x.prs"), imageWithLineBytes()),
              Result::WriteFailed);
    fs::create_directory(path("taken.prs"));
    fs::create_directory(path("taken.prs/inside"));
    // When a folder holds the target name, the write fails and the folder and its contents stay.
    EXPECT_EQ(WritePresetFile(path("taken"), imageWithLineBytes()), Result::WriteFailed);
    EXPECT_TRUE(fs::is_directory(path("taken.prs/inside")));
    EXPECT_EQ(entries(), (std::vector<std::string>{"keep.prs", "taken.prs"}));
}

/// The stored-preset slot of user preset k as a bulk upload gathers it: preset number k + 4,
/// the saved status and an image whose values differ from slot to slot.
BankSlot savedSlot(std::size_t k)
{
    // Key shift, input select and mute vary too, within 0..10, 0..2 and 0..1, since a whole image
    // carries them.
    PresetRecord r = NormalRecord();
    r.name = {'U', 'S', 'E', 'R', ' ', char('A' + k), ' '};
    r.inAGain = static_cast<uint8_t>(k * 7);
    r.out1Delay = static_cast<uint16_t>(k * 300);
    r.inBPeq[2].freq = static_cast<uint16_t>(k * 18);
    r.keyShift = static_cast<uint8_t>(k % 11);
    r.inputSelect = static_cast<uint8_t>(k % 3);
    r.mute = static_cast<uint8_t>(k % 2);
    const PresetImage image = PackPresetImage(r, Preset::kSavedStatus);
    BankSlot slot;
    // Slot byte 0 is the preset number; user preset k is number k + 4.
    slot[0] = static_cast<uint8_t>(k + 4);
    std::copy(image.begin(), image.end(), slot.begin() + 1);
    slot[196] = static_cast<uint8_t>(0xC0 + k); // the byte no reader uses
    return slot;
}

/// Sixteen saved slots, each different.
PresetBank patternBank()
{
    PresetBank bank;
    for (std::size_t k = 0; k < bank.size(); ++k)
        bank[k] = savedSlot(k);
    return bank;
}

BankSlot unsavedSlot()
{
    BankSlot d;
    // An unsaved record is written as 197 'd' bytes, and reading one back gives this slot.
    d.fill('d');
    return d;
}

TEST(UnitFileFormat, MagicThenSixteenRecordsWithLineEnds)
{
    SavedFlags saved{};
    saved[2] = saved[9] = true;
    const PresetBank bank = patternBank();
    const Bytes file = BuildUnitFile(bank, saved);
    // 3200 = 16 magic bytes + 16 records × 199, each record a 197-byte slot and CR LF.
    ASSERT_EQ(file.size(), 3200u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 16), "***KaraokeFile**");
    for (std::size_t k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        const auto record = file.begin() + 16 + 199 * k;
        if (saved[k])
            EXPECT_TRUE(std::equal(bank[k].begin(), bank[k].end(), record));
        else
            EXPECT_EQ(std::string(record, record + 197), std::string(197, 'd'));
        EXPECT_EQ(record[197], 0x0D);
        EXPECT_EQ(record[198], 0x0A);
    }
}

TEST_F(PresetFilesTest, UnitFileLengthAndMagicAreChecked)
{
    SavedFlags all;
    all.fill(true);
    const Bytes good = BuildUnitFile(patternBank(), all);
    // Cuts the good file, or pads it with 0x5A, to n bytes.
    auto sized = [&](std::size_t n) {
        Bytes b = good;
        b.resize(n, 0x5A);
        return b;
    };
    auto badMagic = [](Bytes b) {
        b[15] = '+';
        return b;
    };
    // A file of 3168 to 3197 bytes is accepted, but its last record, 199 bytes apart from
    // the one before, runs past the end: it is read as unsaved rather than half read.
    struct Case
    {
        const char* what;
        Bytes bytes;
        Result result;
        bool lastRecordWhole;
    };
    // Length is checked before the magic, so 3167 bytes with a bad magic is still NotAllPresets.
    // From 3198 bytes, 16 + 15 × 199 + 197, the last slot fits whole, and bytes beyond 3200 are
    // ignored.
    const Case cases[] = {
        {"empty", {}, Result::NotAllPresets, false},
        {"magic only", sized(16), Result::NotAllPresets, false},
        {"3167 bytes", sized(3167), Result::NotAllPresets, false},
        {"3167 bytes, bad magic", badMagic(sized(3167)), Result::NotAllPresets, false},
        {"3168 bytes", sized(3168), Result::Ok, false},
        {"3168 bytes, bad magic", badMagic(sized(3168)), Result::NotMatchMachine, false},
        {"3197 bytes", sized(3197), Result::Ok, false},
        {"3198 bytes", sized(3198), Result::Ok, true},
        {"3200 bytes", good, Result::Ok, true},
        {"5000 bytes", sized(5000), Result::Ok, true},
        {"a preset file", BuildPresetFile({}), Result::NotAllPresets, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(path("u.unt"), c.bytes);
        // Reading the file and parsing its bytes must agree on both result and bank.
        PresetBank read{}, parsed{};
        EXPECT_EQ(ReadUnitFile(path("u.unt"), read), c.result);
        EXPECT_EQ(ParseUnitFile(c.bytes, parsed), c.result);
        EXPECT_EQ(read, parsed);
        if (c.result != Result::Ok) {
            EXPECT_EQ(read, PresetBank{}); // a refused file changes nothing
            continue;
        }
        PresetBank expected = patternBank();
        if (!c.lastRecordWhole)
            expected[15] = unsavedSlot();
        EXPECT_EQ(read, expected);
    }
    PresetBank bank{};
    // A missing file or a folder reads as NotAllPresets and leaves the bank untouched.
    EXPECT_EQ(ReadUnitFile(path("missing.unt"), bank), Result::NotAllPresets);
    EXPECT_EQ(ReadUnitFile(m_dir.string(), bank), Result::NotAllPresets);
    EXPECT_EQ(bank, PresetBank{});
}

TEST_F(PresetFilesTest, UnitFileWrittenFromTheBankReadsBackIntoTheSameSlots)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    // Presets 6 and 13 each arrive in five chunks, chunk k carrying image bytes from 40k to the
    // smaller of 40k + 40 and 195. They are then flagged saved at positions 2 and 9.
    for (int number : {6, 13}) { // user presets 2 and 9, as a bulk upload gathers them
        const BankSlot slot = savedSlot(std::size_t(number - 4));
        const Bytes image(slot.begin() + 1, slot.begin() + 196);
        for (uint8_t k = 0; k < 5; ++k) {
            const auto from = image.begin() + k * 40;
            Bytes payload(from, image.begin() + std::min<std::size_t>(195, k * 40 + 40));
            payload.insert(payload.begin(), k);
            model.ReceiveStoredChunk(number, payload);
        }
    }
    Bytes flags(16, 0);
    flags[2] = flags[9] = 255;
    // Flags of 255 mark saved; all the other flag bytes are zero.
    model.SetSavedFlags(flags);

    // all.dat is written as all.unt, a full 3200 bytes.
    ASSERT_EQ(model.WriteUnitFile(path("all.dat")), Result::Ok);
    EXPECT_EQ(fs::file_size(path("all.unt")), 3200u);
    PresetBank bank{};
    ASSERT_EQ(ReadUnitFile(path("all.unt"), bank), Result::Ok);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(bank[k], model.IsSaved(k) ? model.bank()[k] : unsavedSlot()) << k;
    EXPECT_EQ(bank[2][0], 6);
    EXPECT_EQ(bank[9][0], 13);
    // Slot byte 1 is the status byte, 255 for a saved preset.
    EXPECT_EQ(bank[9][1], 255);
    // An empty path is a cancel, not a failure.
    EXPECT_EQ(model.WriteUnitFile(""), Result::Cancelled);
}

/// Bytes from a fixed seed, so a failure names the same file every run.
Bytes randomBytes(std::mt19937& random, std::size_t count)
{
    // Bytes spread evenly over 0..255 from the generator the caller seeded.
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes out(count);
    for (uint8_t& b : out)
        b = static_cast<uint8_t>(byte(random));
    return out;
}

TEST_F(PresetFilesTest, RefusedFilesSayWhyOnTheirOwnLine)
{
    const std::string fifo = path("fifo.prs");
    // A FIFO named like a preset file; opening one for reading waits for a writer, so it has to be
    // refused by its type alone.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    write(path("short.prs"), Bytes(192, 0x20));
    write(path("short.unt"), Bytes(3000, 'd'));
    // All flags are false, so every record is 'd' filler; only the magic is then spoiled.
    Bytes noMagic = BuildUnitFile(patternBank(), {});
    noMagic[0] = '#';
    write(path("nomagic.unt"), noMagic);
    struct Case
    {
        std::string file;
        Result preset; // as a preset file
        Result unit;   // as a unit file
        std::string presetReason;
        std::string unitReason;
    };
    // Each file gets a reason from both readers. The preset reader reports the exact size it
    // found, the unit reader the minimum it needs, and the magic is reported only once the length
    // passes.
    const Case cases[] = {
        {path("short.prs"), Result::UnitTypeUnmatched, Result::NotAllPresets,
         "193 bytes expected, 192 found", "At least 3168 bytes expected, 192 found"},
        {path("short.unt"), Result::UnitTypeUnmatched, Result::NotAllPresets,
         "193 bytes expected, 3000 found", "At least 3168 bytes expected, 3000 found"},
        {path("nomagic.unt"), Result::UnitTypeUnmatched, Result::NotMatchMachine,
         "193 bytes expected, 3200 found", "The file does not begin with ***KaraokeFile**"},
        {path("missing.prs"), Result::UnitTypeUnmatched, Result::NotAllPresets,
         "No such file or directory", "No such file or directory"},
        {m_dir.string(), Result::UnitTypeUnmatched, Result::NotAllPresets, "a folder, not a file",
         "a folder, not a file"},
        // Refused at once: nobody will ever write into it.
        {fifo, Result::UnitTypeUnmatched, Result::NotAllPresets, "not a regular file",
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string reason;
        PresetFileImage image{};
        EXPECT_EQ(ReadPresetFile(c.file, image, &reason), c.preset);
        EXPECT_EQ(reason, c.presetReason);
        // Given a reason, MessageText puts it on a line of its own after the fixed text.
        EXPECT_EQ(MessageText(c.preset, reason),
                  std::string(MessageText(c.preset)) + "\n" + c.presetReason);
        PresetBank bank{};
        EXPECT_EQ(ReadUnitFile(c.file, bank, &reason), c.unit);
        EXPECT_EQ(reason, c.unitReason);
        EXPECT_EQ(image, PresetFileImage{});
        EXPECT_EQ(bank, PresetBank{});
    }
    // Ok stays silent even with a reason, and an empty reason adds no line.
    EXPECT_EQ(MessageText(Result::Ok, "anything"), "");
    EXPECT_EQ(MessageText(Result::WriteFailed, ""), MessageText(Result::WriteFailed));
}

TEST_F(PresetFilesTest, PresetFileWithAValueOutOfRangeIsRefusedWhole)
{
    PresetRecord deep = NormalRecord();
    // 21708 is far above the 0..4800 the subwoofer delay allows; the reason names the field, the
    // value and the range.
    deep.out3Delay = 21708;
    std::mt19937 random(193);
    std::vector<std::pair<Bytes, std::string>> cases = {
        {BuildPresetFile(PackFileImage(deep)), "Subwoofer Delay: 21708 (allowed 0..4800)"},
    };
    // Twenty random 193-byte files from a fixed seed must each be refused, each naming some value
    // outside its range.
    for (int i = 0; i < 20; ++i)
        cases.push_back({randomBytes(random, kPresetFileSize), ""});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [bytes, expected] = cases[i];
        write(path("wild.prs"), bytes);
        // The output starts filled, so the check below would see any partial write.
        PresetFileImage image = imageWithLineBytes();
        std::string reason;
        EXPECT_EQ(ReadPresetFile(path("wild.prs"), image, &reason), Result::UnitTypeUnmatched);
        EXPECT_EQ(image, imageWithLineBytes()); // nothing taken from a refused file
        if (expected.empty())
            EXPECT_NE(reason.find(" (allowed "), std::string::npos) << reason;
        else
            EXPECT_EQ(reason, expected);
        // Parsing the same bytes directly gives the same refusal.
        EXPECT_EQ(ParsePresetFile(bytes, image), Result::UnitTypeUnmatched);
    }
}

TEST_F(PresetFilesTest, UnitFileWithASavedRecordOutOfRangeIsRefusedWhole)
{
    SavedFlags all;
    all.fill(true);
    const Bytes good = BuildUnitFile(patternBank(), all);
    const auto recordAt = [](auto& file, std::size_t k) {
        // Points at record k: past the 16-byte magic, one stride per record.
        return file.begin() + long(kMagicSize + k * kRecordStride);
    };
    Bytes wildDelay = good;
    // Slot byte 0 is the preset number, so image byte n sits at 1 + n; 0xFF in the high byte makes
    // the delay 65280.
    recordAt(wildDelay, 2)[1 + 153] = 0xFF; // Center delay, high byte
    Bytes wildNumber = good;
    // Preset numbers run 4..19 for the sixteen user slots, so 240 is out of range.
    recordAt(wildNumber, 15)[0] = 0xF0;
    Bytes wildKey = good;
    // Image byte 193 is the key shift, allowed 0..10.
    recordAt(wildKey, 0)[1 + 193] = 12;
    // Records that are not saved are never sent; what they hold does not matter.
    Bytes unsavedNoise = good;
    std::mt19937 random(3168);
    // Records 0, 3, 6, 9, 12 and 15 get random bytes with status 0x64, which is not the saved
    // status. Validation passes over them, and the bank takes their bytes as they are.
    for (std::size_t k = 0; k < 16; k += 3) {
        const Bytes noise = randomBytes(random, Preset::kSlotSize);
        std::copy(noise.begin(), noise.end(), recordAt(unsavedNoise, k));
        recordAt(unsavedNoise, k)[1] = 0x64;
    }
    // The reason names the user slot counting from U01, then the field, the value and its range.
    const std::pair<Bytes, std::string> cases[] = {
        {wildDelay, "U03 Center Delay: 65280 (allowed 0..4800)"},
        {wildNumber, "U16 preset number: 240 (allowed 4..19)"},
        {wildKey, "U01 Music Key: 12 (allowed 0..10)"},
        {unsavedNoise, ""},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(expected);
        write(path("u.unt"), bytes);
        PresetBank bank{};
        std::string reason;
        const Result result = ReadUnitFile(path("u.unt"), bank, &reason);
        if (!expected.empty()) {
            // One saved record out of range refuses the whole file: NotMatchMachine, and the bank
            // stays empty.
            EXPECT_EQ(result, Result::NotMatchMachine);
            EXPECT_EQ(reason, expected);
            EXPECT_EQ(bank, PresetBank{});
        } else {
            EXPECT_EQ(result, Result::Ok);
            for (std::size_t k = 0; k < 16; ++k)
                EXPECT_TRUE(std::equal(bank[k].begin(), bank[k].end(), recordAt(bytes, k)));
        }
    }

    // Random records marked saved, as a user's stray file might hold them.
    for (int i = 0; i < 10; ++i) {
        // Keeps the magic, fills the rest at random and marks record i saved, so that record is
        // checked and the file refused.
        Bytes bytes(good.begin(), good.begin() + long(kMagicSize));
        const Bytes rest = randomBytes(random, kUnitFileSize - kMagicSize);
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        recordAt(bytes, std::size_t(i))[1] = Preset::kSavedStatus;
        PresetBank bank{};
        std::string reason;
        EXPECT_EQ(ParseUnitFile(bytes, bank, &reason), Result::NotMatchMachine) << i;
        EXPECT_EQ(bank, PresetBank{});
        EXPECT_FALSE(reason.empty());
    }
}

TEST_F(PresetFilesTest, SavingRemovesOnlyTheTemporaryFilesOfSavesThatStopped)
{
    // A process id above any the system hands out (at most 2^22): that writer is gone.
    const std::string gone = "999999999";
    // The test's own process id stands for a writer that is still alive.
    const std::string alive = std::to_string(::getpid());
    const auto make = [&](const std::string& name, bool old) {
        write(path(name), Bytes(10, 1));
        if (old) {
            // Backdating by two minutes makes the file count as a stopped save, even though its
            // writer is alive.
            const auto twoMinutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
            fs::last_write_time(path(name), twoMinutesAgo);
        }
    };
    make(".kde-" + gone + "-0.tmp", false);   // its writer was killed
    make(".kde-" + alive + "-77.tmp", true);  // a stuck save, however alive its writer
    make(".kde-" + alive + "-78.tmp", false); // a save running right now
    make(".kde-" + gone + ".tmp", true);      // not a name a save makes
    make(".kde-" + gone + "-x.tmp", true);
    make("kde-" + gone + "-1.tmp", true);
    make(".kde-" + gone + "-1.tmp.prs", true);
    make("notes.tmp", true);
    // A folder with a removable name stays, since only files are removed.
    fs::create_directory(path(".kde-" + gone + "-2.tmp")); // only files are removed

    // Saving into the folder clears the temporary files of stopped saves as it writes.
    ASSERT_EQ(WritePresetFile(path("live"), imageWithLineBytes()), Result::Ok);
    // Kept: the live writer's fresh file, each name not of the form .kde-<pid>-<number>.tmp, the
    // folder and the new live.prs. Removed: the killed writer's file and the stuck one.
    std::vector<std::string> kept = {".kde-" + gone + "-1.tmp.prs",
                                     ".kde-" + gone + "-2.tmp",
                                     ".kde-" + gone + "-x.tmp",
                                     ".kde-" + gone + ".tmp",
                                     ".kde-" + alive + "-78.tmp",
                                     "kde-" + gone + "-1.tmp",
                                     "live.prs",
                                     "notes.tmp"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(), kept);
}

} // namespace
