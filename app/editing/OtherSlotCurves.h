#pragma once

#include "model/PresetRecord.h"

#include <QColor>

class LMyFFTDraw;
class QWidget;

/// The other A/B slot's settings drawn faintly behind each channel's response graph, so the
/// two sets can be compared at a glance. The graphs are found on the window by name.
class OtherSlotCurves
{
public:
    /// Works on the graphs among window's children; window must outlive it.
    explicit OtherSlotCurves(QWidget& window);

    /// Draws each channel's total response for record behind that channel's graph.
    void show(const PresetRecord& record);
    /// The colour of the curves: the total's own colour, faint.
    static QColor colour();

private:
    LMyFFTDraw* graph(int channel) const;

    QWidget& m_window;
};
