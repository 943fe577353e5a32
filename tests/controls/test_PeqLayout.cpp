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
