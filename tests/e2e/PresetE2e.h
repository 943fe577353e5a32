#pragma once

#include "E2eSupport.h"
#include "app/presets/MainPresets.h"
#include "app/presets/PresetList.h"
#include "link/Commands.h"

#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>

/// The editor with its preset side, against simulated units.
class PresetE2e : public SessionTest
{
protected:
    MainPresets& presets = window->presets();

    /// Opens a list window as its button does and clicks a row (1-based).
    static void chooseRow(QAbstractButton* opener, PresetListWindow& list, int row)
    {
        opener->click();
        QTableWidget* table = list.vledPresetName;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row - 1, 1)).center());
    }

    /// The requests of one code the unit received, polls aside.
    static std::vector<LCmd> requestsOf(const UnitOnPty& unit, uint8_t code)
    {
        std::vector<LCmd> out;
        for (const LCmd& request : unit.requestsWithoutPolls())
            if (request.code == code)
                out.push_back(request);
        return out;
    }

    /// Waits until the unit has received count requests of code.
    static bool waitForRequests(const UnitOnPty& unit, uint8_t code, int count,
                                int timeoutMs = 5000)
    {
        return WaitUntil([&] { return int(requestsOf(unit, code).size()) >= count; }, timeoutMs);
    }
};

/// Stores the simulator's active settings, changed so they differ from every other preset,
/// as user preset userIndex, the way a front panel would.
inline void StoreOnUnit(UnitSimulator& unit, int userIndex, int gain, const char* name)
{
    uint8_t nameBytes[CM_MCS_PRESETNAME::kSize] = {};
    for (int i = 0; i < 7 && name[i]; ++i)
        nameBytes[i] = uint8_t(name[i]);
    unit.Feed(CM_MCS_GAIN(1, 0, 0, gain).Encode());
    unit.Feed(CM_MCS_DELAY(1, 1, 1, 100 + userIndex).Encode());
    unit.Feed(CM_MCS_PEQ(1, 0, 1, 2, 10 + userIndex, 150 + userIndex, 20, 1, false).Encode());
    unit.Feed(CM_MCS_PRESETNAME(1, nameBytes).Encode());
    unit.Feed(CM_MCS_CMD(1, STORE_PRESET, userIndex + 4).Encode());
}
