#include "controls/Freverb.h"

#include "controls/SliderRow.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"

#include <QLineEdit>
#include <QSlider>

namespace {

const SliderRowDef kRows[] = {
    {"Early Ap: ", "tbEarlyAp", "edEarlyAp", 0, 0, 1000, 2, 668, "   66.8", "%"},
    {"Tank Ap : ", "tbTankAp", "edTankAp", 1, 40, 1000, 20, 680, "   68.0", "%"},
    {"Tank Ff", "tbTankFf", "edTankFf", 2, 0, 1000, 2, 563, "   56.3", "%"},
    {"Tank Fb", "tbTankFb", "edTankFb", 3, 0, 1000, 2, 6, "    0.6", "%"},
};

} // namespace

TfmReverb::TfmReverb(LUnitControlOwner& owner, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), m_owner(owner)
{
    setObjectName(QStringLiteral("fmReverb"));
    setWindowTitle(QStringLiteral("Reverb Setting"));
    setFixedSize(350, 146); // 358 x 180 with a standard frame and caption
    setAttribute(Qt::WA_QuitOnClose, false);

    QSlider** bars[] = {&tbEarlyAp, &tbTankAp, &tbTankFf, &tbTankFb};
    QLineEdit** edits[] = {&edEarlyAp, &edTankAp, &edTankFf, &edTankFb};
    for (int i = 0; i < 4; ++i) {
        const SliderRow row = CreateSliderRow(this, kRows[i], 12 + 32 * i);
        *bars[i] = row.bar;
        *edits[i] = row.edit;
        m_edits[i] = row.edit;
        connect(row.bar, &QSlider::valueChanged, this,
                [this, bar = row.bar] { tbEarlyApChange(bar); });
    }
}

void TfmReverb::tbEarlyApChange(QObject* sender)
{
    auto* bar = qobject_cast<QSlider*>(sender);
    const int tag = bar ? bar->property("Tag").toInt() : -1;
    if (tag < 0 || tag >= int(m_edits.size()))
        return;
    const int position = bar->value();
    m_edits[tag]->setText(QString::fromStdString(Scales::Format("%7.1f", position * 0.1)));
    m_owner.SendCommand(CM_MCS_DSP_THOUSAND(m_owner.UnitAddress(), kDspParameters[tag], position),
                        false);
}
