/*
 * Builds the phaser settings window from four slider rows (delay, frequency, depth, coefficient),
 * each row's text produced by PhaserValueText from the row's Tag and bar position. Moving a bar
 * only refreshes its text: rowChange forwards to tbDelayChange, which calls showRowValue. The Send
 * button and the Bypass panel both end in btnOKClick, which packs all four positions and the
 * bypass flag into one all-pass command sent through the owner. The bypass state exists only as
 * the panel's lowered look, so isBypassed reads it back from there.
 */
#include "controls/Fphaser.h"

#include "controls/ClickPanel.h"
#include "link/Commands.h"
#include "model/Lunitcontrol.h"
#include "model/Scales.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

const std::vector<SliderRowDef> kRows = {
    {"Delay: ", "tbDelay", "edDelay", 0, 0, 1023, 2, 481, "  10004.80", "us"},
    {"Fequency : ", "tbFrequency", "edFrequency", 1, 40, 10000, 20, 466, "    750.05", "ms"},
    {"Depth", "tbDepth", "edDepth", 2, 0, 500, 2, 250, "     25.00", "%"},
    {"Coefficient: ", "tbCoefficient", "edCoefficient", 3, 0, 1000, 2, 0, "     0.00", "%"},
};

// The unit's sweep clock: 2^20 / 3 ticks per millisecond of period and position.
constexpr double kSweepTicks = 349525.3333333333;

QPushButton* createButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

QString PhaserValueText(int tag, int position)
{
    // The values are 32-bit floats; that decides the last digit of some texts, so keep
    // them so.
    float value = 0;
    switch (tag) {
    case 0:
        value = float(position) * 20.8f;
        break;
    case 1:
        // The period falls as the position rises: 349525.33 / 466 ≈ 750.05 ms. A zero position
        // yields 0 rather than a division by zero.
        value = position != 0 ? float(kSweepTicks / position) : 0.0f;
        break;
    case 2:
    case 3:
        value = float(position * 0.1);
        break;
    default:
        return QString();
    }
    return QString::fromStdString(Scales::Format("%10.2f", value));
}

TfmPhaser::TfmPhaser(LUnitControlOwner& owner, QWidget* parent)
    : RowTableWindow(kRows, PhaserValueText, parent), m_owner(owner)
{
    setObjectName(QStringLiteral("fmPhaser"));
    setWindowTitle(QStringLiteral("Phaser Setting"));
    setFixedSize(365, 190); // 373 x 224 with a standard frame and caption

    // The named pointers alias the rows built from kRows, in table order.
    tbDelay = bar(0);
    tbFrequency = bar(1);
    tbDepth = bar(2);
    tbCoefficient = bar(3);
    edDelay = edit(0);
    edFrequency = edit(1);
    edDepth = edit(2);
    edCoefficient = edit(3);

    plBypass = new ClickPanel(QStringLiteral("Bypass"), this);
    plBypass->setObjectName(QStringLiteral("plBypass"));
    plBypass->setGeometry(16, 150, 90, 28);
    btnOK = createButton(QStringLiteral("Send"), "btnOK", this);
    btnOK->setGeometry(150, 150, 90, 28);
    bnCancel = createButton(QStringLiteral("Cancel"), "bnCancel", this);
    bnCancel->setGeometry(260, 150, 90, 28);

    connect(plBypass, &ClickPanel::clicked, this, &TfmPhaser::plBypassClick);
    connect(btnOK, &QPushButton::clicked, this, &TfmPhaser::btnOKClick);
    connect(bnCancel, &QPushButton::clicked, this, &TfmPhaser::bnCancelClick);
}

bool TfmPhaser::isBypassed() const
{
    // No separate flag is kept; the panel's lowered state is the bypass state.
    return plBypass->isLowered();
}

void TfmPhaser::tbDelayChange(QObject* sender)
{
    showRowValue(sender);
}

void TfmPhaser::rowChange(QObject* sender)
{
    // Routes every row's change through the one handler, which picks out the row by its Tag.
    tbDelayChange(sender);
}

void TfmPhaser::btnOKClick()
{
    const int frequency = tbFrequency->value();
    // The frequency position is split into its high and low 16-bit halves; for example, 10000 goes
    // as 0 and 10000, and 70000 would go as 1 and 4464.
    m_owner.SendCommand(CM_MCS_LONAG_ALLPASS(m_owner.UnitAddress(), frequency / 65536,
                                             frequency % 65536, tbDelay->value(), tbDepth->value(),
                                             tbCoefficient->value(), isBypassed() ? 1 : 0),
                        false);
}

void TfmPhaser::plBypassClick()
{
    // The new state is computed from the current look before the look changes. The panel turns red
    // when bypassed and gets an invalid QColor otherwise, then the current settings are sent at
    // once.
    const bool bypass = !isBypassed();
    plBypass->setLowered(bypass);
    plBypass->setColor(bypass ? QColor(Qt::red) : QColor());
    btnOKClick();
}

void TfmPhaser::bnCancelClick()
{
    close();
}
