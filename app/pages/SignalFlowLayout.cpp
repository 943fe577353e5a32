#include "app/pages/SignalFlow.h"

#include <array>

namespace SignalFlow {

namespace {

// The inputs run left to right over eight columns into a bus; the four outputs leave the
// bus to the right, each ending in its channel label. Rows are one label apart vertically.
constexpr int kLabelWidth = 52;
constexpr int kLabelHeight = 22;
constexpr int kGap = 12;                  //!< between two labels of a row: one arrow
constexpr int kStep = kLabelWidth + kGap; //!< from one column to the next
constexpr int kThick = 12;                //!< across an arrow
constexpr int kLeft = 8;
constexpr int kTop = 24;
constexpr int kRowStep = 44;
constexpr int kBusX = kLeft + 8 * kStep;        //!< the bus, one gap right of input column 7
constexpr int kOutLeft = kBusX + kThick + kGap; //!< first output column

constexpr int inCol(int column)
{
    return kLeft + column * kStep;
}
constexpr int outCol(int column)
{
    return kOutLeft + column * kStep;
}
// Top of a row; half rows are allowed (the music chain sits between two rows).
constexpr int rowY(double row)
{
    return kTop + int(row * kRowStep);
}

QRect at(int x, double row, int height = kLabelHeight)
{
    return QRect(x, rowY(row), kLabelWidth, height);
}

// A horizontal arrow from right edge fromX to left edge toX, level with a label on row.
ArrowSpec across(int fromX, int toX, double row)
{
    return {QRect(fromX, rowY(row) + (kLabelHeight - kThick) / 2, toX - fromX, kThick),
            Qt::RightArrow};
}

// Arrows joining labels of one row standing at the given x positions, left to right.
void chain(std::vector<ArrowSpec>& arrows, const std::vector<int>& xs, double row)
{
    for (std::size_t i = 1; i < xs.size(); ++i)
        arrows.push_back(across(xs[i - 1] + kLabelWidth, xs[i], row));
}

std::vector<LabelSpec> buildLabels()
{
    const int selHeight = 3 * kRowStep + kLabelHeight;
    const double music = 4.5; // the music chain, level with the middle of SEL
    return {
        {"ilbMic", "MIC", 0, true, at(inCol(0), 0)},
        {"ilbMicMute", "MUTE", 0, false, at(inCol(1), 0)},
        {"ilbMicFbq", "FBT", 0, false, at(inCol(2), 0)},
        {"ilbMicGate", "GATE", 0, false, at(inCol(3), 0)},
        {"ilbMicHpf", "HPF", 0, false, at(inCol(4), 0)},
        {"ilbMicGain", "GAIN", 0, false, at(inCol(5), 0)},
        {"ilbMicPeq", "PEQ", 0, false, at(inCol(6), 0)},
        {"ilbMicLimit", "LIMIT", 0, false, at(inCol(7), 0)},

        {"ilbMusic", "MUSIC", 1, true, at(inCol(0), 2)},
        {"ilbInBAvSel", "DVD", 1, false, at(inCol(0), 3)},
        {"iLabel7", "TV", 1, false, at(inCol(0), 4)},
        {"iLabel11", "AUX", 1, false, at(inCol(0), 5)},
        {"iLabel12", "BGM", 1, false, at(inCol(0), 6)},
        {"ilbMusicSel", "SEL", 1, false, at(inCol(1), 3, selHeight)},
        {"ilbMusicMute", "MUTE", 1, false, at(inCol(2), music)},
        {"ilbMusicLevel", "LEVEL", 1, false, at(inCol(3), music)},
        {"ilbMusicHpf", "HPF", 1, false, at(inCol(4), music)},
        {"ilbMusicPeq", "PEQ", 1, false, at(inCol(5), music)},
        {"ilbMusicLimit", "LIMIT", 1, false, at(inCol(6), music)},
        {"ilbMusicGate", "GATE", 1, false, at(inCol(5), 6), false},
        {"ilbMusicKey", "KEY", 1, false, at(inCol(6), 6), false},

        {"ilbMainBal", "BAL", 2, false, at(outCol(0), 0)},
        {"ilbMainPeq", "PEQ", 2, false, at(outCol(1), 0)},
        {"ilbMainLevel", "LEVEL", 2, false, at(outCol(2), 0)},
        {"ilbMainDelay", "DELAY", 2, false, at(outCol(3), 0)},
        {"ilbMain", "MAIN", 2, true, at(outCol(4), 0)},

        {"ilbAuxBal", "BAL", 3, false, at(outCol(0), 2)},
        {"ilbAuxLevel", "LEVEL", 3, false, at(outCol(2), 2)},
        {"ilbAuxDelay", "DELAY", 3, false, at(outCol(3), 2)},
        {"ilbAux", "AUX", 3, true, at(outCol(4), 2)},

        {"ilbCntBal", "BAL", 4, false, at(outCol(0), 4)},
        {"ilbCntPeq", "PEQ", 4, false, at(outCol(1), 4)},
        {"ilbCntLevel", "LEVEL", 4, false, at(outCol(2), 4)},
        {"ilbCntDelay", "DELAY", 4, false, at(outCol(3), 4)},
        {"ilbCenter", "CENTER", 4, true, at(outCol(4), 4)},

        {"ilbSubHlp", "HLP", 5, false, at(outCol(0), 6)},
        {"ilbSubPeq", "PEQ", 5, false, at(outCol(1), 6)},
        {"ilbSubLevel", "LEVEL", 5, false, at(outCol(2), 6)},
        {"ilbSubAgc", "AGC", 5, false, at(outCol(3), 6)},
        {"ilbSubwoof", "WOOF", 5, true, at(outCol(4), 6)},

        {"ilbEffect", "EFFECT", 6, true, at(inCol(4), 1)},
        {"ilbMicEcho", "ECHO", 6, false, at(inCol(5), 1)},
        {"ilbMicRvb", "REVERB", 6, false, at(inCol(6), 1)},
        {"ilbMicLevel", "LEVEL", 6, false, at(inCol(7), 1)},
    };
}

std::vector<ArrowSpec> buildArrows()
{
    std::vector<ArrowSpec> arrows;
    const double music = 4.5;
    // MIC, then its limiter into the bus.
    chain(arrows, {inCol(0), inCol(1), inCol(2), inCol(3), inCol(4), inCol(5), inCol(6), inCol(7)},
          0);
    arrows.push_back(across(inCol(7) + kLabelWidth, kBusX, 0));
    // The effect takes the microphone after its gain and returns into the bus.
    arrows.push_back({QRect(inCol(5) + (kLabelWidth - kThick) / 2, rowY(0) + kLabelHeight, kThick,
                            kRowStep - kLabelHeight),
                      Qt::DownArrow});
    chain(arrows, {inCol(5), inCol(6), inCol(7)}, 1);
    arrows.push_back(across(inCol(7) + kLabelWidth, kBusX, 1));
    // MUSIC: each source into the selector, then the chain into the bus.
    for (int row = 3; row <= 6; ++row)
        arrows.push_back(across(inCol(0) + kLabelWidth, inCol(1), row));
    chain(arrows, {inCol(1), inCol(2), inCol(3), inCol(4), inCol(5), inCol(6)}, music);
    arrows.push_back(across(inCol(6) + kLabelWidth, kBusX, music));
    // The bus, one stretch per row, from the MIC row down to the subwoofer's.
    for (int row = 0; row < 6; ++row)
        arrows.push_back(
            {QRect(kBusX, rowY(row) + kLabelHeight / 2, kThick, kRowStep), Qt::DownArrow});
    // The outputs leave the bus and end in their channel labels.
    const int out[5] = {outCol(0), outCol(1), outCol(2), outCol(3), outCol(4)};
    for (int row : {0, 2, 4, 6}) {
        arrows.push_back(across(kBusX + kThick, out[0], row));
        if (row == 2) // AUX has no PEQ
            chain(arrows, {out[0], out[2], out[3], out[4]}, row);
        else
            chain(arrows, {out[0], out[1], out[2], out[3], out[4]}, row);
    }
    return arrows;
}

} // namespace

const std::vector<LabelSpec>& Labels()
{
    static const std::vector<LabelSpec> labels = buildLabels();
    return labels;
}

const std::vector<ArrowSpec>& Arrows()
{
    static const std::vector<ArrowSpec> arrows = buildArrows();
    return arrows;
}

QSize DiagramSize()
{
    return QSize(outCol(4) + kLabelWidth + kLeft, rowY(6) + kLabelHeight + kTop);
}

const char* ChannelLabelName(int channel)
{
    static const std::array<const char*, kChannels> names = {
        "ilbMic", "ilbMusic", "ilbMain", "ilbAux", "ilbCenter", "ilbSubwoof", "ilbEffect"};
    return channel >= 0 && channel < kChannels ? names[channel] : nullptr;
}

const char* PanelName(int channel)
{
    static const std::array<const char*, kChannels> names = {
        "ipPanelInA",  "ipPanelInB",  "ipPanelOut1",  "ipPanelOut2",
        "ipPanelOut2", "ipPanelOut3", "ipPanelEffect"};
    return channel >= 0 && channel < kChannels ? names[channel] : nullptr;
}

} // namespace SignalFlow
