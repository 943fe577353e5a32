#pragma once

#include "app/session/PendingOps.h"
#include "app/session/ReplyDispatcher.h"
#include "app/session/SessionTimes.h"

#include <QString>
#include <cstdint>
#include <vector>

/// The device session's state beside the link and unit address UnitSession keeps:
/// the scan, the unit's active preset number, the pending operation with its follow-ups
/// and the reply handlers. Windows and transfers attach their own reply handlers and
/// follow-ups here.
struct DeviceSession
{
    /// Lines the debug log keeps; older ones are dropped as new frames arrive.
    static constexpr int kDebugLogLines = 5000;
    /// Highest preset number the unit has (F01..F04, U01..U16).
    static constexpr int kLastPresetNumber = 19;

    int scanLimit = 1;           ///< highest address the scan asks
    int unitsFound = 0;          ///< units that answered the scan
    bool scanning = false;       ///< from a successful open until the scan ends
    int currentPresetNumber = 0; ///< the unit's active preset, 0..19
    SessionTimes times;
    PendingOps pending;
    ReplyDispatcher replies;
    QString notice;                 ///< the fixed text of status panel 0
    std::vector<uint8_t> unitReply; ///< VERSION reply of the unit last accepted
};
