/*
 * Builds the reverb settings window from four slider rows that show each position as a percentage
 * with one decimal. Every bar change is sent at once: rowChange forwards to tbEarlyApChange, which
 * refreshes the row text and sends the raw position to the DSP parameter that the row's Tag
 * selects in kDspParameters.
 */
#include "controls/Freverb.h"

#include "link/Commands.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"

#include <QSlider>

namespace {

const std::vector<SliderRowDef> kRows = {
    {"Early Ap: ", "tbEarlyAp", "edEarlyAp", 0, 0, 1000, 2, 668, "   66.8", "%"},
    {"Tank Ap : ", "tbTankAp", "edTankAp", 1, 40, 1000, 20, 680, "   68.0", "%"},
    {"Tank Ff", "tbTankFf", "edTankFf", 2, 0, 1000, 2, 563, "   56.3", "%"},
    {"Tank Fb", "tbTankFb", "edTankFb", 3, 0, 1000, 2, 6, "    0.6", "%"},
};

// The Tag is ignored because all four rows share one scale; for example, 668 gives "   66.8".
QString percentText(int, int position)
{
    return QString::fromStdString(Scales::Format("%7.1f", position * 0.1));
}

} // namespace

TfmReverb::TfmReverb(LUnitControlOwner& owner, QWidget* parent)
    : RowTableWindow(kRows, percentText, parent), m_owner(owner)
{
    setObjectName(QStringLiteral("fmReverb"));
    setWindowTitle(QStringLiteral("Reverb Setting"));
    setFixedSize(350, 146); // 358 x 180 with a standard frame and caption

    tbEarlyAp = bar(0);
    tbTankAp = bar(1);
    tbTankFf = bar(2);
    tbTankFb = bar(3);
    edEarlyAp = edit(0);
    edTankAp = edit(1);
    edTankFf = edit(2);
    edTankFb = edit(3);
}

void TfmReverb::tbEarlyApChange(QObject* sender)
{
    const int tag = showRowValue(sender);
    // A negative Tag means the sender is not a row, and using it would index kDspParameters out of
    // range.
    if (tag < 0)
        return;
    const int position = static_cast<QSlider*>(sender)->value();
    m_owner.SendCommand(
        CM_MCS_DSP_THOUSAND(m_owner.UnitAddress(), kDspParameters[std::size_t(tag)], position),
        false);
}

void TfmReverb::rowChange(QObject* sender)
{
    tbEarlyApChange(sender);
}
