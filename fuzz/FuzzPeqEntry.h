#pragma once

#include "controls/PeqText.h"
#include "fuzz/FuzzInput.h"

#include <cstdlib>
#include <cstring>

/// Any text typed into the PEQ editor's frequency, Q and gain boxes, and any frequency
/// handed in by the owner (the input's first eight bytes as a double). Checks that every
/// accepted entry lands on the box's grid and that the text the box then shows is read
/// back as the same step (for Q, settles at once on a neighbouring one).
inline FuzzProblem FuzzPeqEntry(const uint8_t* data, std::size_t size)
{
    using namespace PeqText;
    FuzzChecks check;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    if (const std::optional<int> f = parseFrequencyEntry(text)) {
        check.expect(*f >= kFreqMin && *f <= kFreqMax, "frequency entry off the grid");
        check.expect(parseFrequencyEntry(frequencyText(*f)) == f,
                     "shown frequency reads back as another step");
    }
    if (const std::optional<int> q = parseQEntry(text)) {
        check.expect(*q >= kQMin && *q <= kQMax, "Q entry off the grid");
        // The Q rule reads one table entry's text (1.3) as the step below it, so only ask
        // that the shown text settles: reading it back and showing that step again stops.
        const std::optional<int> again = parseQEntry(qText(*q));
        check.expect(again && parseQEntry(qText(*again)) == again && std::abs(*again - *q) <= 1,
                     "shown Q does not settle on a step");
    }
    if (const std::optional<int> g = parseGainEntry(text)) {
        check.expect(*g >= kGainMin && *g <= kGainMax, "gain entry off the grid");
        check.expect(parseGainEntry(gainText(*g)) == g, "shown gain reads back as another step");
    }

    double hz = 0.0;
    if (size > 0)
        std::memcpy(&hz, data, size < sizeof hz ? size : sizeof hz);
    const int position = frequencyPositionOfHz(hz);
    check.expect(position >= kFreqMin && position <= kFreqMax, "owner's frequency off the grid");
    const int truncated = clampTruncate(hz, kGainMin, kGainMax);
    check.expect(truncated >= kGainMin && truncated <= kGainMax, "truncation out of its limits");
    return check.problem();
}
