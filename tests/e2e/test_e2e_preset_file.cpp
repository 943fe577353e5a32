// Opening a preset file in the editor while on-line, against a simulated unit that keeps
// its presets in its own image layout.
#include "PresetE2e.h"
#include "app/pages/MainWidgets.h"

#include "sim/UnitLayout.h"
#include "support/DistinctImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

/// The bytes of one field in an image.
Bytes fieldOf(const UnitImage& image, const UnitLayout::Field& f)
{
    return Bytes(image.begin() + std::ptrdiff_t(f.offset),
                 image.begin() + std::ptrdiff_t(f.offset + f.size));
}

} // namespace

// Every field of a file with values of its own reaches the unit in its place; the unit's
// live settings (input select, key shift, mute) stay as they were, and the editor and
// the unit then agree on the whole preset.
TEST_F(PresetE2e, OpeningAPresetFileOnLineSetsEveryFieldOfTheUnit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("distinct.prs"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const Bytes image = DistinctPreset::FileImage();
        file.write(reinterpret_cast<const char*>(image.data()), qint64(image.size()));
        file.write("\r\n");
    }
    UnitOnPty& unit = addUnit();
    unit.unit().Feed(CM_MCS_SHIFT(1, 3).Encode()); // a live setting of its own
    connectAndLoad(unit);
    const UnitImage before = unit.unit().activePreset();
    const std::size_t requestsBefore = unit.requestsWithoutPolls().size();
    const int acksBefore = logCount(QStringLiteral("ACK"));

    prompts.files = {path};
    window->widgets().bnOpen->click();
    const std::vector<DistinctPreset::Command>& expected = DistinctPreset::FileCommands();
    ASSERT_TRUE(WaitUntil(
        [&] { return logCount(QStringLiteral("ACK")) >= acksBefore + int(expected.size()); }));

    const std::vector<LCmd> requests = unit.requestsWithoutPolls();
    ASSERT_EQ(requests.size(), requestsBefore + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const LCmd& got = requests[requestsBefore + i];
        EXPECT_EQ(got.code, expected[i].code) << "command " << i;
        EXPECT_EQ(got.data, expected[i].payload) << "command " << i;
    }

    const UnitImage& after = unit.unit().activePreset();
    for (const UnitLayout::Field& f : UnitLayout::Fields()) {
        const bool fromFile = f.offset >= 1 && f.offset + f.size <= 192;
        const Bytes want = fromFile ? fieldOf(DistinctPreset::kImage, f) : fieldOf(before, f);
        EXPECT_EQ(fieldOf(after, f), want) << f.name << " at " << f.offset;
    }
    EXPECT_EQ(after[UnitLayout::kKeyShift], 3);
    EXPECT_EQ(window->model().record(), unit.activeRecord());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(panel2(), QStringLiteral("OnLine"));
}
