#include "SimTestSupport.h"

#include "sim/UnitLayout.h"
#include "support/DistinctImage.h"

#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

// Every byte of the image belongs to exactly one named field.
TEST(UnitLayout, FieldsCoverTheImageOnce)
{
    const std::vector<UnitLayout::Field> fields = UnitLayout::Fields();
    std::size_t next = 0;
    for (const UnitLayout::Field& f : fields) {
        EXPECT_EQ(f.offset, next) << f.name << (f.offset < next ? " overlaps" : " leaves a gap");
        next = f.offset + f.size;
    }
    EXPECT_EQ(next, UnitStore::kImageSize);
}

/// The bytes of one field in an image.
Bytes fieldOf(const Bytes& image, const UnitLayout::Field& f)
{
    return Bytes(image.begin() + std::ptrdiff_t(f.offset),
                 image.begin() + std::ptrdiff_t(f.offset + f.size));
}

// Every parameter command with values of its own, as applying a preset file sends them
// and then the three live settings, makes the hand-written image, field by field.
TEST(UnitLayout, DistinctCommandsBuildTheDistinctImage)
{
    UnitSimulator unit;
    for (const auto* list : {&DistinctPreset::FileCommands(), &DistinctPreset::LiveCommands()})
        for (const DistinctPreset::Command& c : *list)
            ASSERT_EQ(ReplyCode(unit, DistinctPreset::ToLCmd(c, 1)), ACK) << int(c.code);

    const Bytes got = ActiveImage(unit);
    const Bytes expected(DistinctPreset::kImage.begin(), DistinctPreset::kImage.end());
    for (const UnitLayout::Field& f : UnitLayout::Fields())
        EXPECT_EQ(fieldOf(got, f), fieldOf(expected, f)) << f.name << " at " << f.offset;
    EXPECT_EQ(got, expected);
}

} // namespace
