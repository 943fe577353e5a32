/*
 * Keeps each channel's response curves in Plot's slots and builds filters into them. Every change
 * to a slot goes through SetSection, which stores the parameters and at once recomputes the slot's
 * curve through DesignSection and EvaluateSection, keeping the slot's zero flag in step.
 * BuildFilterResponse turns a type code into cascade sections from the FilterTables rows, then
 * hands the last section, or only its parameters, to the handle slot. SumSections adds the nonzero
 * slots 0..18 into slot 20, and DrawTotal sends that total and a headroom note to the graph.
 */
#include "response/Fprocess.h"

#include "response/Biquad.h"
#include "response/FilterTables.h"
#include "response/Headroom.h"
#include "response/WideVectors.h"

#include <algorithm>

namespace {

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < Plot::count;
}

/// The section kinds of one filter direction.
struct FilterKinds
{
    int first;   //!< first-order, coefficient a
    int second;  //!< second-order, coefficient a, b = 1
    int secondB; //!< second-order, coefficients a and b
};

FilterKinds KindsOf(bool isHighPass)
{
    if (isHighPass)
        return {SectionKind::kHighPass1, SectionKind::kHighPass2, SectionKind::kHighPass2b};
    return {SectionKind::kLowPass1, SectionKind::kLowPass2, SectionKind::kLowPass2b};
}

void SetFilterSection(Plot& plot, int slot, int kind, double frequency, float a, float b)
{
    plot.SetSection(slot, 0.0, frequency, 0.0, kind, a, b);
}

/// Butterworth codes 2..8 into slots s (first-order, if any) and s+1..s+4; returns the last
/// slot written.
int SetButterworthSections(Plot& plot, const FilterKinds& kinds, int code, double f, int s)
{
    const FilterTables::ButterworthRow& row = FilterTables::Butterworth(code);
    int last = s;
    // Column c of the row goes to slot s + c. Columns of 0 leave their slot as the flat section
    // BuildFilterResponse put there. Code 2 has no first-order section, so it writes only slot s +
    // 1 and returns s + 1.
    if (row[0] == 1.0f)
        SetFilterSection(plot, s, kinds.first, f, 1.0f, 0.0f);
    for (int c = 1; c < 5; ++c) {
        if (row[c] != 0.0f) {
            SetFilterSection(plot, s + c, kinds.second, f, row[c], 0.0f);
            last = s + c;
        }
    }
    return last;
}

/// Bessel codes 9..16, laid out as the Butterworth ones with (a, b) sections.
int SetBesselSections(Plot& plot, const FilterKinds& kinds, int code, double f, int s)
{
    const FilterTables::BesselRow& row = FilterTables::Bessel(code);
    int last = s;
    // Unlike Butterworth, a Bessel first-order section takes the row's own a: code 11 writes a =
    // 0.7560 in slot s and the pair (0.9996, 0.4772) in slot s + 1.
    if (row[0].a != 0.0f)
        SetFilterSection(plot, s, kinds.first, f, row[0].a, 0.0f);
    for (int c = 1; c < 5; ++c) {
        if (row[c].a != 0.0f) {
            SetFilterSection(plot, s + c, kinds.secondB, f, row[c].a, row[c].b);
            last = s + c;
        }
    }
    return last;
}

/// Link/Riley codes 17..20: a Butterworth filter twice, in slots s, s+1 (and s+2, s+3 for
/// the two higher orders); returns the last slot written.
int SetLinkRileySections(Plot& plot, const FilterKinds& kinds, int code, double f, int s)
{
    using namespace FilterTables;
    if (code == kLinkRiley12 || code == kLinkRiley24) {
        const bool firstOrder = code == kLinkRiley12;
        const int kind = firstOrder ? kinds.first : kinds.second;
        // Code 17 is two first-order sections with a = 1.0; code 18 is two equal second-order
        // sections with the order-2 Butterworth damping.
        const float a = firstOrder ? 1.0f : Butterworth(2)[1];
        SetFilterSection(plot, s, kind, f, a, 0.0f);
        SetFilterSection(plot, s + 1, kind, f, a, 0.0f);
        return s + 1;
    }
    const bool order3 = code == kLinkRiley36;
    const int kind1 = order3 ? kinds.first : kinds.second;
    // Code 19 is two order-3 Butterworths: two first-order sections, then two second-order ones
    // with the order-3 damping. Code 20 puts each of the two order-4 dampings in two of the slots
    // s..s+3.
    const float a1 = order3 ? 1.0f : Butterworth(4)[2];
    const float a2 = order3 ? Butterworth(3)[1] : Butterworth(4)[1];
    SetFilterSection(plot, s, kind1, f, a1, 0.0f);
    SetFilterSection(plot, s + 1, kind1, f, a1, 0.0f);
    SetFilterSection(plot, s + 2, kinds.second, f, a2, 0.0f);
    SetFilterSection(plot, s + 3, kinds.second, f, a2, 0.0f);
    return s + 3;
}

// The static_assert in SumSections needs the grid to be a whole number of these blocks.
constexpr int kSumBlock = 512; //!< points summed at a time: 4 KiB of total stays in cache

KDE_WIDE_VECTORS
void AddBlock(double* __restrict total, const double* __restrict slot)
{
    for (int i = 0; i < kSumBlock; ++i)
        total[i] += slot[i];
}

} // namespace

Plot::Plot(ResponseGraph* graph) : m_graph(graph), m_sections(count)
{
    // The zero flags must start true to match the value-initialised response arrays, which are all
    // 0 dB.
    m_zero.fill(true);
}

const PlotSection& Plot::section(int slot) const
{
    static const PlotSection untouched{};
    return ValidSlot(slot) ? m_sections[slot] : untouched;
}

void Plot::SetSection(int slot, double gain, double frequency, double q, int kind)
{
    if (!ValidSlot(slot))
        return;
    const PlotSection& s = m_sections[slot];
    // The stored coefficients are passed back in, so changing a band's gain or frequency keeps a
    // filter section's a and b.
    SetSection(slot, gain, frequency, q, kind, s.coefA, s.coefB);
}

void Plot::SetSection(int slot, double gain, double frequency, double q, int kind, float a, float b)
{
    if (!ValidSlot(slot))
        return;
    PlotSection& s = m_sections[slot];
    s.gain = gain;
    s.q = q;
    s.coefA = a;
    s.coefB = b;
    s.kind = kind;
    s.frequency = frequency;
    // Recomputing on every store keeps each curve and zero flag current, so SumSections never has
    // to evaluate.
    evaluate(slot);
}

void Plot::evaluate(int slot)
{
    PlotSection& s = m_sections[slot];
    m_zero[slot] = EvaluateSection(
        DesignSection(s.kind, s.gain, s.q, s.frequency, s.coefA, s.coefB), s.response.data());
}

void Plot::clearResponse(int slot)
{
    m_sections[slot].response.fill(0.0);
    m_zero[slot] = true;
}

void Plot::PlaceMarker(int slot, double value, int shape)
{
    if (!ValidSlot(slot) || m_graph == nullptr)
        return;
    const double x = ResponseGrid::PositionOfFrequency(m_sections[slot].frequency);
    m_graph->DrawBlock(value, x, MarkerColour(slot), slot, false, shape);
}

void Plot::SumSections()
{
    // Block by block, so that the partial total stays in the first-level cache while the
    // slots stream past; each point still adds the slots in order.
    static_assert(ResponseGrid::kSize % kSumBlock == 0, "the grid is a whole number of blocks");
    // summed lists the nonzero slots 0..18 in increasing order, so slot 19 and the total itself
    // are never added.
    int summed[kTotalSlot - 1];
    int n = 0;
    for (int slot = 0; slot < kTotalSlot - 1; ++slot) {
        if (!m_zero[slot])
            summed[n++] = slot;
    }
    double* total = m_sections[kTotalSlot].response.data();
    for (int base = 0; base < ResponseGrid::kSize; base += kSumBlock) {
        double* t = total + base;
        // With no nonzero slot, the total is a flat 0 dB line.
        if (n == 0) {
            std::fill(t, t + kSumBlock, 0.0);
            continue;
        }
        const double* first = m_sections[summed[0]].response.data() + base;
        // Copying the first slot, rather than zero-filling and adding, saves one pass per block.
        std::copy(first, first + kSumBlock, t);
        for (int k = 1; k < n; ++k)
            AddBlock(t, m_sections[summed[k]].response.data() + base);
    }
    m_zero[kTotalSlot] = n == 0;
}

void Plot::DrawTotal()
{
    // Summing first means the drawn curve and the peak in the note both come from the current
    // slots.
    SumSections();
    if (m_graph != nullptr)
        m_graph->FFTDraw(m_sections[kTotalSlot].response.data(), ResponseGrid::kSize,
                         kTotalPlotNumber, TotalColour(), 0);
    if (m_graph != nullptr)
        m_graph->ShowNote(Headroom::NoteText(Headroom::PeakDb(m_sections[kTotalSlot].response)));
}

void Plot::moveIntoHandle(int from, int handle)
{
    // The handle carries the last section, so the cascade is still counted once.
    m_sections[handle] = m_sections[from];
    m_zero[handle] = m_zero[from];
    // from keeps its parameters and only loses its curve, so the curve now lives in the handle
    // alone.
    clearResponse(from);
}

void Plot::copyIntoHandle(int from, int handle)
{
    // Only the parameters: the sections before the handle already hold the whole cascade.
    m_sections[handle] = m_sections[from];
    // Used for codes 19 and 20: the handle gets the last section's parameters, but its curve is
    // cleared.
    clearResponse(handle);
}

void Plot::BuildFilterResponse(bool isHighPass, int typeCode, double frequencyHz, int firstSlot)
{
    using namespace FilterTables;
    const int s = firstSlot;
    const int handle = s + kCascadeSlots;
    // With firstSlot 7 the handle is 12, and with 13 it is 18. firstSlot 14 would put the handle
    // on the unused slot 19, so it is rejected before any slot changes.
    if (s < 0 || handle >= kTotalSlot - 1 || typeCode < kBypass || typeCode > kMaxCode)
        return;
    // Resetting the cascade slots to flat sections removes any sections a longer previous filter
    // left behind. The handle is not reset here because every branch below writes it.
    for (int slot = s; slot < handle; ++slot)
        SetFilterSection(*this, slot, SectionKind::kFlat, 1000.0, 0.0f, 0.0f);

    const FilterKinds kinds = KindsOf(isHighPass);
    const double f = frequencyHz;
    // Bypass still writes a flat handle at f, so its marker sits at the chosen frequency.
    if (typeCode == kBypass)
        SetFilterSection(*this, handle, SectionKind::kFlat, f, 0.0f, 0.0f);
    else if (typeCode == kButterworth1)
        SetFilterSection(*this, handle, kinds.first, f, 1.0f, 0.0f);
    else if (typeCode <= kButterworthLast)
        moveIntoHandle(SetButterworthSections(*this, kinds, typeCode, f, s), handle);
    else if (typeCode <= kBesselLast)
        moveIntoHandle(SetBesselSections(*this, kinds, typeCode, f, s), handle);
    else if (typeCode <= kLinkRiley24)
        moveIntoHandle(SetLinkRileySections(*this, kinds, typeCode, f, s), handle);
    else
        copyIntoHandle(SetLinkRileySections(*this, kinds, typeCode, f, s), handle);
    PlaceMarker(handle, 0.0, kCircle);
}

Rgb Plot::MarkerColour(int slot)
{
    // The cases kHighPassFirst + kCascadeSlots and kLowPassFirst + kCascadeSlots are the handle
    // slots 12 and 18.
    switch (slot) {
    case 0:
        return {255, 0, 0};
    case 1:
        return {255, 255, 0};
    case 2:
        return {255, 0, 255};
    case 3:
        return {0, 255, 255};
    case 4:
        return {0, 255, 0};
    case 5:
        return {0, 0, 255};
    case 6:
        return {166, 202, 240};
    case kHighPassFirst + kCascadeSlots:
        return {255, 251, 240};
    case kLowPassFirst + kCascadeSlots:
        return {0, 0, 255};
    case kTotalSlot:
        return TotalColour();
    default:
        return {255, 255, 255};
    }
}
