#pragma once

#include "model/Lunitcontrol.h"

#include <vector>

/// The model's owner for tests: records what would have gone to the link.
class RecordingOwner : public LUnitControlOwner
{
public:
    struct Sent
    {
        LCmd cmd;
        bool append;
    };

    void SendCommand(const LCmd& cmd, bool append) override { sent.push_back({cmd, append}); }
    uint8_t UnitAddress() const override { return address; }
    bool IsUpdating() const override { return updating; }

    std::vector<Sent> sent;
    uint8_t address = 7;
    bool updating = false;
};
