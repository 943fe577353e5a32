#pragma once

#include "model/PresetRecord.h"

#include <QColor>
#include <optional>

class BindingTable;

/// The other A/B slot's settings drawn faintly behind each channel's response graph, so the
/// two sets can be compared at a glance. A graph built later, with its page, gets its curve
/// when it is connected.
class OtherSlotCurves
{
public:
    /// Works on the graphs table registers; table must outlive it.
    explicit OtherSlotCurves(const BindingTable& table);

    /// Draws each channel's total response for record behind that channel's graph, now and
    /// on graphs built from now on.
    void show(const PresetRecord& record);
    /// Draws the kept settings behind channel's graph, if there are any and it exists.
    void showOn(int channel) const;
    /// The colour of the curves: the total's own colour, faint.
    static QColor colour();

private:
    const BindingTable& m_table;
    std::optional<PresetRecord> m_record;
};
