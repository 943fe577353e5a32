// Bulk upload of the unit's saved presets into a unit file and bulk download of a unit file
// into the unit, between the editor and a simulated unit.
#include "PresetE2e.h"
#include "app/pages/MainWidgets.h"

#include "app/presets/Frecallpreset.h"
#include "app/presets/Fstorepreset.h"
#include "app/presets/Transfers.h"
#include "controls/Fprogress.h"
#include "model/PresetImage.h"
#include "model/Presetfiles.h"

#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Returns an empty vector when the file cannot be opened, so a transfer that wrote nothing fails
// the callers' size checks.
Bytes readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
}

// The 197-byte record of user preset k in a unit file.
Bytes recordOf(const Bytes& file, int k)
{
    // Record k starts after the magic header at k strides; for example, k = 2 starts at kMagicSize
    // + 2 * kRecordStride. Callers check the full file size first because these iterators are not
    // bounds-checked.
    const auto start =
        file.begin() + long(PresetFiles::kMagicSize + k * PresetFiles::kRecordStride);
    return Bytes(start, start + long(Preset::kSlotSize));
}

// The stored image of user preset k as the unit keeps it.
PresetImage storedImage(UnitSimulator& unit, int k)
{
    // User preset k is unit preset k + 4, the same number the editor sends in READ_PRESET (k = 2
    // is requested as 6).
    PresetImage image = unit.preset(k + 4);
    image[0] = Preset::kSavedStatus; // as ROM DATA reports a saved preset
    return image;
}

class TransferE2e : public PresetE2e
{
protected:
    // Each fixture gets its own directory, which is removed along with the fixture.
    QTemporaryDir dir;
    // These are bound once when the fixture is built, so every step of a test sees the same
    // progress window and transfer controller.
    TfmProcess& progress = *presets.fmProcess;
    Transfers& transfers = *presets.transfers;

    QString file(const QString& name) const { return dir.filePath(name); }

    // Uploads every saved preset into a unit file and waits for the file.
    Bytes upload(UnitOnPty&, const QString& name)
    {
        // The next file dialog returns this path, and the upload writes to it.
        prompts.files = {file(name)};
        window->widgets().Upload->trigger();
        // Waits for the operation to finish, not just to start. On a timeout the failure is
        // recorded, but whatever file exists is still read.
        EXPECT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
        return readFile(file(name));
    }
};

} // namespace

TEST_F(TransferE2e, UploadReadsOnlyTheSavedPresetsIntoTheUnitFile)
{
    UnitOnPty& unit = addUnit();
    StoreOnUnit(unit.unit(), 2, 61, "TWO");
    StoreOnUnit(unit.unit(), 9, 62, "NINE");
    connectAndLoad(unit);

    // The chosen name has another extension, but the file is written as two.unt, so the extension
    // is replaced.
    prompts.files = {file(QStringLiteral("two.nine"))};
    window->widgets().Upload->trigger();
    EXPECT_TRUE(progress.isVisible());
    // The maximum is the number of saved presets (two here), not the 16 slots.
    EXPECT_EQ(progress.progressBar()->maximum(), 2);
    EXPECT_EQ(progress.statusText(), QStringLiteral("Upload preset now , please wait..."));
    EXPECT_TRUE(window->isEnabled()); // an upload leaves the window usable
    ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.progressBar()->value(), 1); // one short of its maximum

    // Each saved preset is selected by its unit number, k + 4, in slot order: presets 2 and 9 give
    // 6 and 13.
    const std::vector<LCmd> reads = requestsOf(unit, READ_PRESET);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].data, Bytes{6});
    EXPECT_EQ(reads[1].data, Bytes{13});
    // Five ROM_DATA reads per saved preset gives 2 × 5 = 10; unsaved slots are never read.
    EXPECT_EQ(requestsOf(unit, ROM_DATA).size(), 10u);

    const Bytes written = readFile(file(QStringLiteral("two.unt")));
    ASSERT_EQ(written.size(), PresetFiles::kUnitFileSize);
    for (int k = 0; k < 16; ++k) {
        const Bytes record = recordOf(written, k);
        if (k == 2 || k == 9) {
            const PresetImage image = storedImage(unit.unit(), k);
            // The first byte of the record holds the unit preset number, and the rest is the
            // stored image with its saved-status byte.
            EXPECT_EQ(record[0], k + 4);
            EXPECT_EQ(Bytes(record.begin() + 1, record.begin() + 196),
                      Bytes(image.begin(), image.end()));
        } else {
            // A slot without a saved preset is kSlotSize bytes of 'd', the same filler the
            // empty-file test writes by hand.
            EXPECT_EQ(record, Bytes(Preset::kSlotSize, 'd')) << k;
        }
    }
}

TEST_F(TransferE2e, RoundTripThroughAUnitFileRestoresThePresetsByteForByte)
{
    UnitOnPty& unit = addUnit();
    // The last one is preset 19, so the download ends with a recall of preset 0.
    for (int k : {1, 7, 15})
        StoreOnUnit(unit.unit(), k, 50 + k, "KEEP");
    connectAndLoad(unit);
    // Captured while presets 1, 7 and 15 are still saved; only those three are compared after the
    // download.
    std::vector<PresetImage> originals;
    for (int k = 0; k < 16; ++k)
        originals.push_back(storedImage(unit.unit(), k));
    ASSERT_EQ(upload(unit, QStringLiteral("round.unt")).size(), PresetFiles::kUnitFileSize);

    // Counting before the reset lets the wait below end once at least five more PRESET DATA
    // entries are logged.
    int chunks = logCount(QStringLiteral("PRESET DATA"));
    window->widgets().FactoryDefault->trigger();
    ASSERT_TRUE(WaitUntil([&] { return logCount(QStringLiteral("PRESET DATA")) >= chunks + 5; }));
    for (int k : {1, 7, 15})
        ASSERT_FALSE(unit.unit().isSaved(k));

    prompts.files = {file(QStringLiteral("round.unt"))};
    int downloadBar = 0; // the bar while presets are written, before they are read back
    // Keeps only values set while the download text is showing, so the read-back phase afterwards
    // cannot overwrite the write-phase value.
    QObject::connect(progress.progressBar(), &QProgressBar::valueChanged, [&](int value) {
        if (progress.statusText() == QStringLiteral("Download preset now , please wait..."))
            downloadBar = value;
    });
    window->widgets().Download->trigger();
    // Unlike an upload, a download disables the main window, while the progress window stays
    // usable.
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(progress.isEnabled()) << "the progress window is not greyed out with the window";
    EXPECT_EQ(progress.statusText(), QStringLiteral("Download preset now , please wait..."));
    ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(progress.isVisible());
    // The write phase steps the bar through all 16 records of the file, not just the three saved
    // ones.
    EXPECT_EQ(downloadBar, 16);
    ASSERT_TRUE(waitForRequests(unit, PRESET_DATA, 5 * 4)); // chain, factory default, end

    for (int k = 0; k < 16; ++k) {
        const bool saved = k == 1 || k == 7 || k == 15;
        EXPECT_EQ(unit.unit().isSaved(k), saved) << k;
        if (saved) {
            EXPECT_EQ(storedImage(unit.unit(), k), originals[std::size_t(k)]) << k;
        }
    }

    // Five frames per preset, the fifth with the image's last 35 bytes.
    const std::vector<LCmd> downloads = requestsOf(unit, CM_MCS_DOWNLOAD::kCode);
    // Three saved records at five frames each give 15 frames; records filled with 'd' send no
    // frames.
    ASSERT_EQ(downloads.size(), 15u);
    for (std::size_t i = 0; i < downloads.size(); ++i) {
        // The first byte of each frame is its index within the preset (0 to 4). Frames 0 to 3 are
        // 42 bytes and frame 4 is 37.
        EXPECT_EQ(downloads[i].data[0], i % 5);
        EXPECT_EQ(downloads[i].data.size(), i % 5 < 4 ? 42u : 37u) << i;
    }
    // After the last chunk of preset 19 and the read-back of the three presets written
    // (a selection and five chunks each): recall preset 0, then the saved flags.
    const std::vector<LCmd> sent = unit.requestsWithoutPolls();
    std::size_t last = 0;
    for (std::size_t i = 0; i < sent.size(); ++i)
        if (sent[i].code == CM_MCS_DOWNLOAD::kCode)
            last = i;
    // Makes sure the 18 read-back requests, the recall and the SAVE_FLAG after the last frame all
    // exist before they are indexed.
    ASSERT_GT(sent.size(), last + 3 * 6 + 2);
    // Offsets 0, 6 and 12 after the last frame are READ_PRESET selections, and each one is
    // followed by five ROM_DATA reads.
    for (std::size_t i = last + 1; i <= last + 3 * 6; ++i)
        EXPECT_EQ(sent[i].code, (i - last - 1) % 6 == 0 ? READ_PRESET : ROM_DATA) << i;
    last += 3 * 6;
    EXPECT_EQ(sent[last + 1].code, RECALL_PRESET);
    EXPECT_EQ(sent[last + 1].data, Bytes{0});
    EXPECT_EQ(sent[last + 2].code, SAVE_FLAG);
    // After the final recall of preset 0, the preset number field reads F01.
    EXPECT_EQ(window->widgets().edPresetNum->text(), QStringLiteral("F01"));
}

TEST_F(TransferE2e, DownloadOfAFileWithoutSavedRecordsOnlyResetsTheUnit)
{
    UnitOnPty& unit = addUnit();
    StoreOnUnit(unit.unit(), 4, 70, "GONE");
    connectAndLoad(unit);
    // Builds a unit file by hand: the magic header, then 16 records of kSlotSize 'd' bytes, each
    // followed by "\r\n". This means the file has no saved preset.
    QFile out(file(QStringLiteral("empty.unt")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(PresetFiles::kUnitMagic);
    for (int k = 0; k < 16; ++k)
        out.write(QByteArray(int(Preset::kSlotSize), 'd') + "\r\n");
    out.close();

    prompts.files = {file(QStringLiteral("empty.unt"))};
    window->widgets().Download->trigger();
    ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(window->isEnabled());
    ASSERT_TRUE(waitForRequests(unit, SAVE_FLAG, 2));

    const std::vector<LCmd> sent = unit.requestsWithoutPolls();
    std::size_t reset = 0;
    // If no FACTORY_DEFAULT was sent, reset stops at sent.size(), and the assertion below fails
    // instead of reading past the end.
    while (reset < sent.size() && sent[reset].code != FACTORY_DEFAULT)
        ++reset;
    ASSERT_LT(reset + 1, sent.size());
    EXPECT_EQ(sent[reset + 1].code, SAVE_FLAG);
    // With nothing saved in the file, no frame is sent and no preset is recalled. The reset still
    // erases the preset stored before.
    EXPECT_TRUE(requestsOf(unit, CM_MCS_DOWNLOAD::kCode).empty());
    EXPECT_TRUE(requestsOf(unit, RECALL_PRESET).empty());
    EXPECT_FALSE(unit.unit().isSaved(4));
}

TEST_F(TransferE2e, BulkOperationsNeedALinkAndSomethingToUpload)
{
    // Both actions are tried before any unit is connected, and each one only shows a box.
    window->widgets().Upload->trigger();
    window->widgets().Download->trigger();
    UnitOnPty& unit = addUnit();
    connectAndLoad(unit);
    window->widgets().Upload->trigger();
    // Boxes are recorded in order: the two off-line refusals, then the upload refused because the
    // connected unit holds no saved preset.
    EXPECT_EQ(prompts.boxes, (std::vector<QString>{QStringLiteral("You Must Connect First !!"),
                                                   QStringLiteral("You Must Connect First !!"),
                                                   QStringLiteral("No Saving Preset Exist!!")}));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(requestsOf(unit, READ_PRESET).empty());
}

TEST_F(TransferE2e, ASecondBulkOperationCannotStartWhileOneRuns)
{
    UnitOnPty& unit = addUnit();
    StoreOnUnit(unit.unit(), 0, 40, "ONE");
    StoreOnUnit(unit.unit(), 5, 45, "SIX");
    connectAndLoad(unit);
    const QString other = file(QStringLiteral("other.unt"));
    bool tried = false;
    // The hook runs as the unit receives a request, so it fires while the upload is in progress.
    // The tried flag limits it to the first ROM_DATA.
    unit.setOnRequest([&](const LCmd& request) {
        if (request.code != ROM_DATA || tried)
            return;
        tried = true;
        prompts.files.append(other); // a dialog a second operation would take
        window->widgets().Upload->trigger();
        window->widgets().Download->trigger();
    });
    const Bytes written = upload(unit, QStringLiteral("first.unt"));
    ASSERT_TRUE(tried);
    EXPECT_EQ(written.size(), PresetFiles::kUnitFileSize);
    // Only the first upload's two selections reach the unit, and no reset starts, so both extra
    // operations were ignored.
    EXPECT_EQ(requestsOf(unit, READ_PRESET).size(), 2u);
    EXPECT_TRUE(requestsOf(unit, FACTORY_DEFAULT).empty());
    // The first upload used up its own path, but the appended one is still queued, so neither
    // extra operation opened a file dialog.
    EXPECT_EQ(prompts.files, QStringList{other});
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(TransferE2e, PresetOperationsWaitForARunningUpload)
{
    // A recall, store or reset started during an upload would take the acknowledgement the
    // upload's next step waits for, and leave the upload stalled behind its progress window.
    UnitOnPty& unit = addUnit();
    StoreOnUnit(unit.unit(), 2, 40, "WAIT");
    connectAndLoad(unit);
    bool tried = false;
    // Fires on the first READ_PRESET, once the upload has started and is waiting on the unit.
    unit.setOnRequest([&](const LCmd& request) {
        if (request.code != READ_PRESET || tried)
            return;
        tried = true;
        window->widgets().bRecall->click();
        window->widgets().bStore->click();
        window->widgets().FactoryDefault->trigger();
    });
    const Bytes written = upload(unit, QStringLiteral("waited.unt"));
    ASSERT_TRUE(tried);
    EXPECT_EQ(written.size(), PresetFiles::kUnitFileSize);
    const QString wait = QStringLiteral("Please wait until the transfer has finished.");
    EXPECT_EQ(prompts.boxes, (std::vector<QString>{wait, wait, wait}));
    EXPECT_FALSE(presets.fmRecallPreset->isVisible());
    EXPECT_FALSE(presets.fmStorePreset->isVisible());
    EXPECT_TRUE(requestsOf(unit, RECALL_PRESET).empty());
    EXPECT_TRUE(requestsOf(unit, FACTORY_DEFAULT).empty());
}

TEST_F(TransferE2e, LinkFailureDuringATransferHidesTheProgressAndFreesTheWindow)
{
    struct Case
    {
        const char* name;
        uint8_t failAt; // the request the unit drops the line on
    };
    // Each case drops the line on the second request of its kind, so the transfer is cut partway
    // through.
    for (const Case c : {Case{"upload", ROM_DATA}, Case{"download", CM_MCS_DOWNLOAD::kCode}}) {
        SCOPED_TRACE(c.name);
        UnitOnPty& unit = addUnit();
        StoreOnUnit(unit.unit(), 3, 55, "LOST");
        connectAndLoad(unit);
        // A download needs a unit file, so this case first makes one with a full upload, before
        // the failure hook is installed.
        const bool download = c.failAt == CM_MCS_DOWNLOAD::kCode;
        if (download) {
            ASSERT_EQ(upload(unit, QStringLiteral("lost.unt")).size(), PresetFiles::kUnitFileSize);
        }
        int seen = 0;
        // The seen counter starts at this hook, so the preparatory upload's requests do not count
        // toward the failure.
        unit.setOnRequest([&](const LCmd& request) {
            if (request.code == c.failAt && ++seen == 2)
                unit.closeMaster();
        });
        prompts.files = {file(QStringLiteral("lost.unt"))};
        (download ? window->widgets().Download : window->widgets().Upload)->trigger();
        ASSERT_TRUE(WaitUntil([&] { return panel2() == QStringLiteral("OffLine"); }));
        EXPECT_FALSE(progress.isVisible());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(transfers.running(), Transfers::Kind::None);
        // A download takes its file before sending anything, so the list ends up empty. An upload
        // asks for its file only at the end, so its path is left unused.
        EXPECT_TRUE(prompts.files.isEmpty() == download); // an abandoned upload asks for no file
    }
}

TEST_F(TransferE2e, AFrameTheUnitRefusesStopsTheTransferInsteadOfWaitingForever)
{
    UnitOnPty& unit = addUnit();
    StoreOnUnit(unit.unit(), 3, 55, "NAKED");
    connectAndLoad(unit);
    ASSERT_EQ(upload(unit, QStringLiteral("naked.unt")).size(), PresetFiles::kUnitFileSize);
    int seen = 0;
    // Answers the second download frame with a NAK from address 1. Every other request gets the
    // simulator's usual answer, signalled by returning nullopt.
    unit.setAnswer([&](const LCmd& request, const Bytes&) -> std::optional<Bytes> {
        if (request.code == CM_MCS_DOWNLOAD::kCode && ++seen == 2)
            return UnitFrame(1, NAK);
        return std::nullopt;
    });
    prompts.files = {file(QStringLiteral("naked.unt"))};
    window->widgets().Download->trigger();
    // Taken right after the trigger, so the count below covers only boxes shown after the transfer
    // starts.
    const std::size_t asked = prompts.boxes.size(); // whether to go on
    ASSERT_TRUE(WaitUntil([&] { return transfers.running() == Transfers::Kind::None; }));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(window->isEnabled());
    // Exactly one more box appears for the refused frame.
    EXPECT_EQ(prompts.boxes.size(), asked + 1);
    EXPECT_EQ(window->session().pending.current(), PendingOperation::None);
    // No frame follows the refused one, and the link stays on-line.
    EXPECT_EQ(requestsOf(unit, CM_MCS_DOWNLOAD::kCode).size(), 2u);
    EXPECT_EQ(panel2(), QStringLiteral("OnLine"));
}
