#pragma once

#include "controls/Lprogressbar.h"

#include <QColor>

/// How many of the meter's segments show one of its lit colours.
inline int litSegments(const LProgressBar& bar)
{
    int lit = 0;
    for (int k = 1; k <= bar.segmentCount(); ++k) {
        const QColor c = bar.segmentColor(k);
        lit += (c == bar.litFirstColor() || c == bar.litSecondColor() || c == bar.litThirdColor());
    }
    return lit;
}
