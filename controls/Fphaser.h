#pragma once

#include "controls/RowTableWindow.h"

class ClickPanel;
class LUnitControlOwner;
class QLineEdit;
class QPushButton;
class QSlider;

/// The Phaser Setting service window: delay, frequency, depth and coefficient of the
/// unit's all-pass phaser and its bypass. Moving a bar only updates its text; Send (or a
/// Bypass toggle) transmits all settings at once. Nothing is kept in the preset model or
/// read back from the unit; the settings persist between openings.
class TfmPhaser : public RowTableWindow
{
    Q_OBJECT

public:
    /// Builds the hidden window; commands go through owner, which must outlive it.
    explicit TfmPhaser(LUnitControlOwner& owner, QWidget* parent = nullptr);

    /// Whether the Bypass panel shows bypass on (lowered and red).
    bool isBypassed() const;

    /// Shows the bar's value in its unit; sends nothing. sender is one of the four bars,
    /// told apart by its Tag.
    void tbDelayChange(QObject* sender);
    /// Send: transmits the four positions and the bypass state.
    void btnOKClick();
    /// Toggles the bypass, then sends like btnOKClick.
    void plBypassClick();
    /// Closes the window; nothing is sent or undone.
    void bnCancelClick();

    QSlider* tbDelay = nullptr;
    QSlider* tbFrequency = nullptr;
    QSlider* tbDepth = nullptr;
    QSlider* tbCoefficient = nullptr;
    QLineEdit* edDelay = nullptr;
    QLineEdit* edFrequency = nullptr;
    QLineEdit* edDepth = nullptr;
    QLineEdit* edCoefficient = nullptr;
    ClickPanel* plBypass = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* bnCancel = nullptr;

protected:
    void rowChange(QObject* sender) override;

private:
    LUnitControlOwner& m_owner;
};

/// The text a phaser bar shows for a position, by Tag (0 delay in microseconds, 1 sweep
/// period in milliseconds, 2 depth and 3 coefficient in percent); empty for another Tag.
QString PhaserValueText(int tag, int position);
