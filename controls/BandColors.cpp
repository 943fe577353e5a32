/*
 * Picks a band's colour from a fixed ten-entry cycle and chooses black or white text for it by
 * comparing WCAG contrast ratios, which are computed from sRGB relative luminance.
 */
#include "controls/BandColors.h"

#include <cmath>

namespace BandColors {

namespace {

/// One sRGB channel (0..1) on a linear light scale.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

} // namespace

QColor background(int index)
{
    static const QColor colors[] = {QColor(255, 0, 0),     QColor(255, 255, 0), QColor(255, 0, 255),
                                    QColor(0, 255, 255),   QColor(0, 255, 0),   QColor(0, 0, 255),
                                    QColor(166, 202, 240), QColor(128, 0, 128), QColor(0, 128, 128),
                                    QColor(128, 0, 0)};
    constexpr int kCount = sizeof(colors) / sizeof(colors[0]);
    // The double modulo keeps negative indexes in range: -1 gives ((-1 % 10) + 10) % 10 = 9, which
    // is maroon.
    return colors[((index % kCount) + kCount) % kCount];
}

QColor textOn(const QColor& background)
{
    // Contrast ratios (lighter + 0.05) / (darker + 0.05): black wins once
    // (L + 0.05)^2 > 0.05 * 1.05.
    const double l = relativeLuminance(background) + 0.05;
    // For pure yellow, L + 0.05 ≈ 0.978 and its square ≈ 0.956 > 0.0525, so the text is black. For
    // pure blue, 0.122 squared ≈ 0.015, so the text is white.
    return l * l > 0.05 * 1.05 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace BandColors
