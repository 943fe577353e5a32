#pragma once

#include <QRect>
#include <array>

/// Where the parts of the PEQ band editor go for a given size and band count.
namespace PeqLayout {

constexpr int kMaxBands = 15;
constexpr int kHiddenTop = 10000; //!< top of the parts of bands beyond the count

/// Column width and row height of a layout, and the control's width it was made for.
struct Grid
{
    int column = 0;
    int row = 0;
    int width = 0;
};

/// The parts of one band row. The ByPass box keeps its own height, so only its left and
/// top are fixed by the layout.
struct BandRow
{
    QRect number;
    QRect frequency;
    QRect q;
    QRect gain;
    QRect type;
    QPoint bypass;
    QRect frequencyUpDown;
    QRect qUpDown;
    QRect gainUpDown;
};

/// Column width (W - 84) / 5 and row height (H - 30 - n) / (n + 1), integer division.
Grid gridOf(int width, int height, int bands);
/// The five header labels "EQ", "Frequency", "Q", "Gain", "Type".
std::array<QRect, 5> headers(const Grid& grid);
/// Geometry of band i (0-based) of a layout with the given band count. A type list that
/// needs more than the column (typeWidth) takes the gap before the ByPass box and pushes
/// the box right into the margin behind it, as far as the control's width allows, so that
/// "High Shelf" shows whole at the pages' sizes.
BandRow bandRow(const Grid& grid, int bands, int i, int typeWidth = 0);
/// Width of the ByPass box, fixed at construction from the column width.
int bypassWidth(const Grid& grid);
/// Up-down placed inside the right end of its box.
QRect upDownOf(const QRect& box, const Grid& grid, int bands);

} // namespace PeqLayout
