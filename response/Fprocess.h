#pragma once

#include "response/ResponseGraph.h"
#include "response/ResponseGrid.h"

#include <array>
#include <cstdint>
#include <vector>

/// One slot of a channel's response: a band or filter section and its dB curve on the grid.
struct PlotSection
{
    double gain = 0.0;      //!< dB, for the PEQ kinds 1..3
    double q = 0.0;         //!< quality factor, for the peak kind only
    float coefA = 0.0f;     //!< prototype coefficient a, for the filter kinds 11..16
    float coefB = 0.0f;     //!< prototype coefficient b, for kinds 13 and 16
    int32_t kind = 0;       //!< section kind (see SectionKind); 0 is an untouched slot
    double frequency = 0.0; //!< centre or corner frequency in Hz
    std::array<double, ResponseGrid::kSize> response{}; //!< dB at each grid index
};

/// The response of one channel: PEQ bands, the high-pass and low-pass cascades with their
/// handle slots, and their sum, which it hands to the channel's graph with the markers.
/// Every slot starts as a 0 dB curve. The graph may be null: the curves are then computed
/// all the same and only the drawing is skipped.
class Plot
{
public:
    static constexpr int count = 21;            //!< slots per channel
    static constexpr int kBandSlots = 7;        //!< slots 0..6 hold PEQ band r in slot r
    static constexpr int kHighPassFirst = 7;    //!< high-pass cascade 7..11, handle 12
    static constexpr int kLowPassFirst = 13;    //!< low-pass cascade 13..17, handle 18
    static constexpr int kCascadeSlots = 5;     //!< cascade slots before a filter's handle slot
    static constexpr int kTotalSlot = 20;       //!< sum of slots 0..18; slot 19 is not used
    static constexpr int kTotalPlotNumber = 20; //!< plot number of the total on the graph
    static constexpr int kSquare = 0;           //!< marker shape of a PEQ band
    static constexpr int kCircle = 1;           //!< marker shape of a filter handle

    /// Creates the 21 zero-filled slots; graph is not owned and may be null.
    explicit Plot(ResponseGraph* graph = nullptr);

    /// The graph the curve and markers go to (may be null).
    ResponseGraph* graph() const { return m_graph; }
    /// Points the plot at another graph, or at none.
    void setGraph(ResponseGraph* graph) { m_graph = graph; }

    /// Slot 0..20; any other number reads as an untouched 0 dB slot.
    const PlotSection& section(int slot) const;

    /// Stores the fields into the slot, keeping its coefficients a and b, and recomputes its
    /// curve. A slot number outside 0..20 is ignored.
    void SetSection(int slot, double gain, double frequency, double q, int kind);
    /// Stores every field including the prototype coefficients and recomputes the curve.
    void SetSection(int slot, double gain, double frequency, double q, int kind, float a, float b);

    /// Draws the slot's marker on the graph at the grid position of its frequency and at
    /// value dB, in the slot's colour, under the slot's number as block index.
    void PlaceMarker(int slot, double value, int shape);

    /// Slot 20 becomes the sum of slots 0..18.
    void SumSections();

    /// Sums the slots and hands the total to the graph as plot 20 in aqua.
    void DrawTotal();

    /// Rebuilds a whole filter of type code 0..20 at frequencyHz into the cascade slots
    /// firstSlot .. firstSlot + 4 and the handle slot firstSlot + 5, so that the slots hold the
    /// cascade exactly once, then places the handle marker on the 0 dB line. isHighPass picks
    /// the high-pass or low-pass section kinds. A code outside 0..20, or a firstSlot whose
    /// slots would reach the total, changes nothing: a rejected request must not leave half
    /// of the old filter behind.
    void BuildFilterResponse(bool isHighPass, int typeCode, double frequencyHz, int firstSlot);

    /// Colour of a slot's marker; slots without a marker of their own get white.
    static Rgb MarkerColour(int slot);
    /// Colour of the channel total.
    static Rgb TotalColour() { return {0, 255, 255}; }

private:
    void evaluate(int slot);
    void moveIntoHandle(int from, int handle);
    void copyIntoHandle(int from, int handle);
    void clearResponse(int slot);

    ResponseGraph* m_graph = nullptr;
    std::vector<PlotSection> m_sections;
    /// Slots whose curve is all zeros; the sum skips them, which leaves every total value as
    /// it was (adding 0 changes nothing) and halves the work on a typical channel.
    std::array<bool, count> m_zero;
};
