/*
 * Computes pixel geometry for the equaliser editor from the control's size and band count. gridOf
 * derives a column width and a row height, and headers and bandRow place each part from those two
 * numbers. At 490 x 220 with 15 bands, the column is 81 and the row 10.
 */
#include "controls/PeqLayout.h"

#include <algorithm>

namespace PeqLayout {

Grid gridOf(int width, int height, int bands)
{
    // A negative count counts as 0, so the divisor bands + 1 is at least 1.
    if (bands < 0)
        bands = 0;
    Grid grid;
    grid.column = (width - 84) / 5;
    grid.row = (height - 30 - bands) / (bands + 1);
    grid.width = width;
    return grid;
}

std::array<QRect, 5> headers(const Grid& grid)
{
    std::array<QRect, 5> rects;
    rects[0] = QRect(8, 15, 20, grid.row);
    for (int k = 1; k <= 4; ++k)
        rects[k] = QRect(12 * k + (k - 1) * grid.column + 33, 15, grid.column, grid.row);
    return rects;
}

int bypassWidth(const Grid& grid)
{
    return grid.column - 20;
}

QRect upDownOf(const QRect& box, const Grid& grid, int bands)
{
    // With more than four bands the stepper follows the row height, 9 pixels at row 10; otherwise
    // it is a fixed 18.
    const int height = bands > 4 ? grid.row - 1 : 18;
    return QRect(box.left() + box.width() - 22, box.top() + 2, 20, height);
}

BandRow bandRow(const Grid& grid, int bands, int i, int typeWidth)
{
    const int q = grid.column;
    const int r = grid.row;
    // Rows start below the headers, each r plus 2 pixels apart: with row 10, band 0 is at 27 and
    // band 1 at 39.
    const int top = 17 + (i + 1) * r + 2 * i;
    BandRow row;
    row.number = QRect(8, top, 20, bands > 4 ? r - 2 : 18);
    row.frequency = QRect(40, top, q, r);
    row.q = QRect(q + 52, top - 1, q, r);
    row.gain = QRect(2 * q + 64, top - 1, q, r);
    // A wider type list keeps a small gap before the ByPass box, and the box stays clear of
    // the control's frame.
    constexpr int kTypeGap = 4;
    constexpr int kFrameRoom = 4;
    const int typeLeft = 3 * q + 76;
    const int bypassLeft = 4 * q + 88;
    // At width 490 and column 81: bypassLeft is 412, the ByPass width 61 and the margin 13. The
    // list may then grow to 102, and a 100-wide list pushes ByPass to 423.
    const int margin = grid.width - kFrameRoom - (bypassLeft + bypassWidth(grid));
    const int widest = bypassLeft + std::max(0, margin) - kTypeGap - typeLeft;
    const int type = std::max(q, std::min(typeWidth, widest));
    row.type = QRect(typeLeft, top - 1, type, r);
    row.bypass = QPoint(std::max(bypassLeft, typeLeft + type + kTypeGap), top - 1);
    row.frequencyUpDown = upDownOf(row.frequency, grid, bands);
    row.qUpDown = upDownOf(row.q, grid, bands);
    row.gainUpDown = upDownOf(row.gain, grid, bands);
    return row;
}

} // namespace PeqLayout
