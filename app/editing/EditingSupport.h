#pragma once

#include "app/editing/CurveGeometry.h"

#include <QAbstractSlider>
#include <QSignalBlocker>

/// Small steps the editing handlers and the refresh share.
namespace EditingSupport {

/// The unit takes no subwoofer band above 300 Hz; such a band is held at 300.8 Hz, the
/// step of frequency index 118.
constexpr double kSubwooferTopBand = 300.0;
constexpr float kSubwooferBandLimit = float(CurveGeometry::kSubwooferTopHz);

/// Moves a twin slider without running its own handler: the caller has already stored and
/// sent the value, and the twin's handler would only send the same command once more.
inline void moveQuietly(QAbstractSlider* bar, int position)
{
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
}

} // namespace EditingSupport
