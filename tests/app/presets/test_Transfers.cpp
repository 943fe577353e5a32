#include "app/presets/Transfers.h"
#include "app/support/PresetTestHost.h"
#include "controls/Fprogress.h"
#include "link/Commands.h"
#include "model/PresetImage.h"
#include "model/Presetfiles.h"

#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct TransfersTest : ::testing::Test
{
    PresetTestHost host;
    TfmProcess& progress = *new TfmProcess(&host.window);
    QTimer tmUpload;
    Transfers transfers{host, progress, tmUpload, nullptr, nullptr};
    QTemporaryDir dir;
    QByteArray savedRecord; // the saved record of the last unit file made

    // A unit file whose only saved record sits in slot `slot` but names preset `number`.
    QString unitFileWithRecord(int slot, uint8_t number)
    {
        QByteArray bytes(PresetFiles::kUnitMagic);
        for (int k = 0; k < 16; ++k) {
            QByteArray record(int(Preset::kSlotSize), 'd');
            if (k == slot) {
                // A saved preset whose values differ from chunk to chunk; the download
                // refuses a record with any value out of range.
                PresetRecord r = NormalRecord();
                r.inAGain = 11;
                r.out1Delay = 1234;
                r.out3Gain = 77;
                const PresetImage image = PackPresetImage(r, Preset::kSavedStatus);
                record[0] = char(number);
                std::copy(image.begin(), image.end(), record.begin() + 1);
                savedRecord = record;
            }
            bytes += record + "\r\n";
        }
        const QString path = dir.filePath(QStringLiteral("one.unt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

} // namespace

TEST_F(TransfersTest, RepliesOutsideATransferChangeNothing)
{
    std::vector<uint8_t> lastChunk(41, 0x55);
    lastChunk[0] = 4;
    transfers.OnRomData(1, lastChunk);
    transfers.OnDownloadPreset(1, {4});
    transfers.OnDownloadPreset(1, {1});
    transfers.SendNextStoredPreset();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_FALSE(tmUpload.isActive()); // no unit file dialog for an upload that never ran
    EXPECT_TRUE(host.window.isEnabled());
    EXPECT_EQ(host.model().bank()[0][1], 0);
}

TEST_F(TransfersTest, EveryChunkOfARecordGoesToThePresetOfItsPlace)
{
    host.fakePrompts.files = {unitFileWithRecord(3, 9)};
    transfers.DownloadAll();
    ASSERT_EQ(host.codes(), std::vector<int>{FACTORY_DEFAULT});
    EXPECT_FALSE(host.window.isEnabled());

    transfers.SendNextStoredPreset(); // the factory default's ACK
    for (uint8_t chunk = 0; chunk < 4; ++chunk)
        transfers.OnDownloadPreset(1, {chunk});
    ASSERT_EQ(host.sent.size(), 6u);
    for (int n = 0; n < 5; ++n) {
        const LCmd& cmd = host.sent[std::size_t(n + 1)].cmd;
        ASSERT_EQ(cmd.code, CM_MCS_DOWNLOAD::kCode);
        EXPECT_EQ(cmd.data[0], n);
        EXPECT_EQ(cmd.data[1], 3) << "chunk " << n;
        ASSERT_EQ(cmd.data.size(), n < 4 ? 42u : 37u);
        // Image byte i is slot byte i + 1.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(cmd.data.data()) + 2,
                             qsizetype(cmd.data.size() - 2)),
                  savedRecord.mid(1 + 40 * n, n < 4 ? 40 : 35));
    }
    EXPECT_EQ(progress.progressBar()->value(), 7);
}
