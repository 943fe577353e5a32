#pragma once

#include "controls/RowTableWindow.h"

#include <array>

class LUnitControlOwner;
class QLineEdit;
class QSlider;

/// The Reverb Setting service window: four coefficients of the unit's reverb tank, in
/// thousandths, sent to the unit as each track bar moves. Nothing is kept in the preset
/// model or read back from the unit; the bars keep their positions between openings.
class TfmReverb : public RowTableWindow
{
    Q_OBJECT

public:
    /// The DSP parameter number of each bar, by Tag.
    static constexpr std::array<int, 4> kDspParameters = {26508, 26512, 26528, 26524};

    /// Builds the hidden window; commands go through owner, which must outlive it.
    explicit TfmReverb(LUnitControlOwner& owner, QWidget* parent = nullptr);

    /// Shows the bar's value as a percentage and sends it to the unit; sender is one of
    /// the four bars, told apart by its Tag.
    void tbEarlyApChange(QObject* sender);

    QSlider* tbEarlyAp = nullptr;
    QSlider* tbTankAp = nullptr;
    QSlider* tbTankFf = nullptr;
    QSlider* tbTankFb = nullptr;
    QLineEdit* edEarlyAp = nullptr;
    QLineEdit* edTankAp = nullptr;
    QLineEdit* edTankFf = nullptr;
    QLineEdit* edTankFb = nullptr;

protected:
    void rowChange(QObject* sender) override;

private:
    LUnitControlOwner& m_owner;
};
