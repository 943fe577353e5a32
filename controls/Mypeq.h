#pragma once

#include "controls/PeqLayout.h"

#include <QGroupBox>
#include <array>

class LUpDown;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

/// Editor of the parametric equaliser bands of one channel, one band per row. Every value
/// is held as a position on a fixed grid, so the control only ever shows values the unit
/// can store; it reports edits through OnChange and knows nothing of the unit.
class TMyPEQ : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(int ChannelNumber READ GetChannelNumber WRITE SetChannelNumber)

public:
    /// Shows fifteen band rows at 490 x 220, every band at 1 kHz, Q 1.26, 0 dB. A row's boxes
    /// are made when it is first laid out or asked for; until then it reads as those values.
    explicit TMyPEQ(QWidget* owner = nullptr);

    double GetFreqValue(int index) const; //!< Hz of the band's frequency position
    double GetQValue(int index) const;    //!< Q step table entry of the band
    /// The band's Q position, which is the unit's Q code. Two table entries (1.26 and 1.3)
    /// convert back to the same code, so whatever stores or sends a band takes this.
    int qPosition(int index) const;
    double GetGainValue(int index) const; //!< dB of the band
    int GetTypeValue(int index) const;    //!< 0 Peak, 1 Low Shelf, 2 High Shelf
    bool GetBypassValue(int index) const; //!< ByPass box ticked
    int GetNowIndex() const;              //!< band whose row the user changed last
    int GetChannelNumber() const;         //!< number of bands shown

    /// Moves the band to the step of a frequency and raises Change.
    void SetFreqValue(int index, float hz);
    /// Sets the band's Q position (a position, not a Q); raises nothing.
    void SetQValue(int index, float position);
    /// Sets the band's gain, truncated to the half-dB grid, and raises Change.
    void SetGainValue(int index, float db);
    /// Selects the band's type and raises Change.
    void SetTypeValue(int index, int type);
    /// Ticks or clears the ByPass box and raises Change; a state change also counts as a
    /// click on the box.
    void SetBypassValue(int index, bool bypass);
    /// Shows this many bands (0..15) and lays the control out again when the count differs.
    void SetChannelNumber(int count);
    /// Text colour of the band's boxes and ByPass box.
    void SetColor(int index, const QColor& color);

    /// Shows the column headers, type names and ByPass boxes in the language the program
    /// shows now (IsChineseLanguage); the caption is the caption routine's.
    void ShowLanguage();

    /// Raises OnChange with this control as sender.
    virtual void Change();

    /// @name The parts of a band row, for owners and tests; nullptr outside 0..14.
    ///@{
    QLineEdit* frequencyEdit(int index) const;
    QLineEdit* qEdit(int index) const;
    QLineEdit* gainEdit(int index) const;
    LUpDown* frequencyUpDown(int index) const;
    LUpDown* qUpDown(int index) const;
    LUpDown* gainUpDown(int index) const;
    QComboBox* typeList(int index) const;
    QCheckBox* bypassBox(int index) const;
    QLabel* numberLabel(int index) const;
    ///@}

signals:
    /// A band changed; read GetNowIndex and the getters for that band.
    void OnChange(TMyPEQ* sender);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Band
    {
        QLineEdit* frequency = nullptr;
        QLineEdit* gain = nullptr;
        QLineEdit* q = nullptr;
        QLabel* number = nullptr;
        LUpDown* frequencyUpDown = nullptr;
        LUpDown* gainUpDown = nullptr;
        LUpDown* qUpDown = nullptr;
        QComboBox* type = nullptr;
        QCheckBox* bypass = nullptr;
    };

    void createBand(int index);
    const Band* band(int index) const;
    /// Lays the parts out again when the size differs from the last layout.
    void RePaint();
    void placeParts();
    void placeHeaders(const PeqLayout::Grid& grid);
    void placeBand(int index, const PeqLayout::Grid& grid);
    void hideBand(int index);

    void FrequencyKeyDown(QObject* sender);
    void QfactorKeyDown(QObject* sender);
    void GainKeyDown(QObject* sender);
    void FrequencyExit(QObject* sender);
    void QfactorExit(QObject* sender);
    void GainExit(QObject* sender);
    void FrequencyUpDownClick(QObject* sender);
    void QfactorUpDownClick(QObject* sender);
    void GainUpDownClick(QObject* sender);
    void PeqTypeChange(QObject* sender);
    void ByPassClick(QObject* sender);

    void showFrequency(int index);
    void showQ(int index);
    void showGain(int index);

    std::array<QLabel*, 5> m_headers{};
    std::array<Band, PeqLayout::kMaxBands> m_bands{};
    int m_count = PeqLayout::kMaxBands;
    static constexpr int kFirstWidth = 490;
    static constexpr int kFirstHeight = 220;
    int m_layoutWidth = kFirstWidth;
    int m_layoutHeight = kFirstHeight;
    int m_now = 0;
    bool m_partsPlaced = false; //!< every shown row has been laid out at least once
};
