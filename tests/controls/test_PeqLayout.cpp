// The band editor's layout rule, computed without a widget.

#include "controls/PeqLayout.h"

#include <gtest/gtest.h>

using namespace PeqLayout;

namespace {

TEST(PeqLayout, ConstructionSizeWithFifteenBands)
{
    const Grid grid = gridOf(490, 220, 15);
    EXPECT_EQ(grid.column, 81);
    EXPECT_EQ(grid.row, 10); // (220 - 45) / 16
    const BandRow row = bandRow(grid, 15, 0);
    EXPECT_EQ(row.number, QRect(8, 27, 20, 8));
    EXPECT_EQ(row.frequencyUpDown, QRect(40 + 81 - 22, 29, 20, 9));
    EXPECT_EQ(bypassWidth(grid), 61);
}

TEST(PeqLayout, ThreeBandsOfHeight114)
{
    const Grid grid = gridOf(490, 114, 3);
    EXPECT_EQ(grid.row, 20); // (114 - 33) / 4
    const BandRow first = bandRow(grid, 3, 0);
    EXPECT_EQ(first.number, QRect(8, 37, 20, 18));
    EXPECT_EQ(first.frequency, QRect(40, 37, 81, 20));
    EXPECT_EQ(first.q, QRect(81 + 52, 36, 81, 20));
    EXPECT_EQ(first.gain, QRect(2 * 81 + 64, 36, 81, 20));
    EXPECT_EQ(first.type, QRect(3 * 81 + 76, 36, 81, 20));
    EXPECT_EQ(first.bypass, QPoint(4 * 81 + 88, 36));
    EXPECT_EQ(first.qUpDown, QRect(81 + 52 + 81 - 22, 38, 20, 18));
    EXPECT_EQ(bandRow(grid, 3, 2).number.top(), 17 + 3 * 20 + 4);
}

// A type list that needs more than its column takes the gap before the ByPass box and
// pushes the box right, never past the control's frame; one that fits keeps the column.
TEST(PeqLayout, AWideTypeListTakesTheRoomBeforeAndBehindTheByPassBox)
{
    struct
    {
        int width;
        int wanted;
        QRect type;
        QPoint bypass;
    } cases[] = {
        {490, 60, {319, 36, 81, 20}, {412, 36}},  // fits its column
        {490, 87, {319, 36, 87, 20}, {412, 36}},  // the gap is enough
        {440, 87, {289, 36, 87, 20}, {380, 36}},  // the box moves on by 8
        {440, 200, {289, 36, 92, 20}, {385, 36}}, // up to 4 pixels before the frame
        {464, 87, {304, 36, 87, 20}, {395, 36}},
    };
    for (const auto& c : cases) {
        const Grid grid = gridOf(c.width, 114, 3);
        const BandRow row = bandRow(grid, 3, 0, c.wanted);
        EXPECT_EQ(row.type, c.type) << c.width << " " << c.wanted;
        EXPECT_EQ(row.bypass, c.bypass) << c.width << " " << c.wanted;
        EXPECT_LE(row.bypass.x() + bypassWidth(grid), c.width - 4);
    }
}

TEST(PeqLayout, HeadersFollowTheColumns)
{
    const auto rects = headers(gridOf(641, 260, 7));
    const int q = (641 - 84) / 5;
    const int r = (260 - 37) / 8;
    EXPECT_EQ(rects[0], QRect(8, 15, 20, r));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(rects[k], QRect(12 * k + (k - 1) * q + 33, 15, q, r)) << k;
}

TEST(PeqLayout, NegativeBandCountDoesNotDivideByZero)
{
    EXPECT_EQ(gridOf(490, 220, -1).row, 190);
}

} // namespace
