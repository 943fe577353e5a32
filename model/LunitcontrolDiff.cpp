// Sending only what differs between two sets of the unit's parameters: undo, compare and
// the A/B switch all change many values at once but must cost only the changed ones.
#include "link/Commands.h"
#include "model/Lunitcontrol.h"

#include <cstddef>

std::vector<LCmd> LUnitControl::ParameterCommands() const
{
    std::vector<LCmd> commands;
    // Gathering goes through the very code that sends a whole preset, so the two can never
    // disagree on what a parameter's command is; nothing reaches the owner meanwhile.
    auto* self = const_cast<LUnitControl*>(this);
    m_capture = &commands;
    self->sendApplied();
    const uint8_t a = address();
    commands.push_back(CM_MCS_IN_SEL(a, m_record.inputSelect));
    commands.push_back(CM_MCS_SHIFT(a, m_record.keyShift));
    commands.push_back(CM_MCS_MUTE(a, m_record.mute));
    m_capture = nullptr;
    return commands;
}

int LUnitControl::ApplyDifferences(const PresetRecord& target)
{
    const std::vector<LCmd> before = ParameterCommands();
    const bool renamed = target.name != m_record.name;
    m_record = target;
    const std::vector<LCmd> after = ParameterCommands();
    int sent = 0;
    for (std::size_t i = 0; i < after.size() && i < before.size(); ++i) {
        if (after[i].Encode() == before[i].Encode())
            continue;
        // The name command also carries the FBT level and the MIC high-pass type, which
        // have commands of their own: it goes out only for a new name.
        if (after[i].code == CM_MCS_PRESETNAME::kCode && !renamed)
            continue;
        m_owner.SendCommand(after[i], true);
        ++sent;
    }
    return sent;
}
