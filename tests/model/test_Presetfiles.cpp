#include "model/Lunitcontrol.h"
#include "model/Presetfiles.h"
#include "test_LunitcontrolOwner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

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
        std::string templ = (fs::temp_directory_path() / "kde-presetfiles-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(templ.data()));
        m_dir = templ;
    }
    void TearDown() override
    {
        std::error_code ec;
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
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

PresetFileImage imageWithLineBytes()
{
    PresetFileImage image;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 53);
    image[0] = 0x00;
    image[1] = 0x0D;
    image[2] = 0x0A;
    image[100] = 0x0D;
    image[101] = 0x0A;
    image[102] = 0x1A;
    image[190] = 0x0D;
    return image;
}

TEST(PresetFilesText, EveryResultHasItsMessage)
{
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
    Bytes exact = BuildPresetFile(image);
    ASSERT_EQ(exact.size(), 193u);
    Bytes noLineEnd = exact;
    noLineEnd[191] = 'x'; // the line end is not examined
    noLineEnd[192] = 'y';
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
        EXPECT_EQ(out, PresetFileImage{});
        EXPECT_EQ(ParsePresetFile(bytes, out), Result::UnitTypeUnmatched);
    }
    PresetFileImage out{};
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
    ASSERT_EQ(WritePresetFile(path("live.set"), saved.PackPresetFileImage(), &written), Result::Ok);
    EXPECT_EQ(written, path("live.prs"));
    const PresetFileImage image0 = imageWithLineBytes();
    Bytes expected(image0.begin(), image0.end());
    expected.insert(expected.end(), {0x0D, 0x0A});
    EXPECT_EQ(read(written), expected);

    PresetFileImage image{};
    ASSERT_EQ(ReadPresetFile(written, image), Result::Ok);
    LUnitControl opened(owner);
    owner.sent.clear();
    opened.ApplyPresetFileImage(image);
    PresetRecord expectedRecord = saved.record();
    expectedRecord.keyShift = 5;
    expectedRecord.inputSelect = 0;
    expectedRecord.mute = 0;
    EXPECT_TRUE(opened.record() == expectedRecord);
    EXPECT_EQ(owner.sent.size(), 59u);
}

TEST_F(PresetFilesTest, SavingLiveSetInADottedFolderWritesLivePrsThere)
{
    fs::create_directory(path("my.presets"));
    const std::string chosen = path("my.presets/live.set");
    ASSERT_EQ(WritePresetFile(chosen, imageWithLineBytes()), Result::Ok);
    EXPECT_TRUE(fs::exists(path("my.presets/live.prs")));
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_EQ(entries(), std::vector<std::string>{"my.presets"});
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
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result failed = WritePresetFile(path("keep.prs"), imageWithLineBytes());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(failed, Result::WriteFailed);
    EXPECT_EQ(read(path("keep.prs")), old);
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.prs"}); // no partial file left

    ASSERT_EQ(WritePresetFile(path("keep.prs"), imageWithLineBytes()), Result::Ok);
    EXPECT_EQ(read(path("keep.prs")).size(), 193u);
    EXPECT_EQ(fs::status(path("keep.prs")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.prs"});

    EXPECT_EQ(WritePresetFile(path("no/such/folder/x.prs"), imageWithLineBytes()),
              Result::WriteFailed);
    fs::create_directory(path("taken.prs"));
    fs::create_directory(path("taken.prs/inside"));
    EXPECT_EQ(WritePresetFile(path("taken"), imageWithLineBytes()), Result::WriteFailed);
    EXPECT_TRUE(fs::is_directory(path("taken.prs/inside")));
    EXPECT_EQ(entries(), (std::vector<std::string>{"keep.prs", "taken.prs"}));
}

/// A bank whose slot k holds preset number k + 4 and bytes that differ from slot to slot.
PresetBank patternBank()
{
    PresetBank bank;
    for (std::size_t k = 0; k < bank.size(); ++k) {
        bank[k][0] = static_cast<uint8_t>(k + 4);
        bank[k][1] = 255;
        for (std::size_t i = 2; i < bank[k].size(); ++i)
            bank[k][i] = static_cast<uint8_t>(k * 31 + i * 7);
    }
    return bank;
}

BankSlot unsavedSlot()
{
    BankSlot d;
    d.fill('d');
    return d;
}

TEST(UnitFileFormat, MagicThenSixteenRecordsWithLineEnds)
{
    SavedFlags saved{};
    saved[2] = saved[9] = true;
    const PresetBank bank = patternBank();
    const Bytes file = BuildUnitFile(bank, saved);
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
    EXPECT_EQ(ReadUnitFile(path("missing.unt"), bank), Result::NotAllPresets);
    EXPECT_EQ(ReadUnitFile(m_dir.string(), bank), Result::NotAllPresets);
    EXPECT_EQ(bank, PresetBank{});
}

TEST_F(PresetFilesTest, UnitFileWrittenFromTheBankReadsBackIntoTheSameSlots)
{
    RecordingOwner owner;
    LUnitControl model(owner);
    Bytes image(195);
    for (int number : {6, 13}) { // user presets 2 and 9, as a bulk upload gathers them
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<uint8_t>(number * 11 + i);
        image[0] = 255;
        for (uint8_t k = 0; k < 5; ++k) {
            const auto from = image.begin() + k * 40;
            Bytes payload(from, image.begin() + std::min<std::size_t>(195, k * 40 + 40));
            payload.insert(payload.begin(), k);
            model.ReceiveStoredChunk(number, payload);
        }
    }
    Bytes flags(16, 0);
    flags[2] = flags[9] = 255;
    model.SetSavedFlags(flags);

    ASSERT_EQ(model.WriteUnitFile(path("all.dat")), Result::Ok);
    EXPECT_EQ(fs::file_size(path("all.unt")), 3200u);
    PresetBank bank{};
    ASSERT_EQ(ReadUnitFile(path("all.unt"), bank), Result::Ok);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(bank[k], model.IsSaved(k) ? model.bank()[k] : unsavedSlot()) << k;
    EXPECT_EQ(bank[2][0], 6);
    EXPECT_EQ(bank[9][0], 13);
    EXPECT_EQ(bank[9][1], 255);
    EXPECT_EQ(model.WriteUnitFile(""), Result::Cancelled);
}

} // namespace
