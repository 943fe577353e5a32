#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class LProgressBar;
class LUnitControlOwner;
class QTimer;

/// The Level Meter window: nine segmented meters of the unit's signal levels. While it is
/// open it asks the unit for fresh readings every 300 ms; the main window hands each reply
/// to ShowLevels, which moves the meters whether the window is shown or not.
class TfmLevel : public QWidget
{
    Q_OBJECT

public:
    /// Number of meters, pbLevel0..pbLevel8.
    static constexpr int kMeters = 9;
    /// Polling interval of tmLevel in milliseconds.
    static constexpr int kPollMs = 300;

    /// Builds the hidden window; requests go through owner, which must outlive it.
    explicit TfmLevel(LUnitControlOwner& owner, QWidget* parent = nullptr);

    /// Meter pbLevel<index>, or nullptr outside 0..8.
    LProgressBar* meter(int index) const;
    /// The polling timer tmLevel.
    QTimer* levelTimer() const { return tmLevel; }

    /// Moves the meters to the readings of a LEVEL SHOW reply's payload. A payload too short
    /// to hold all nine readings is ignored and the meters keep their positions.
    void ShowLevels(const std::vector<uint8_t>& payload);

public slots:
    /// Asks the unit for its levels; sends nothing while no unit has been found.
    void tmLevelTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void clearMeters();
    QWidget* createColumn(int index, const QString& title);

    LUnitControlOwner& m_owner;
    std::array<LProgressBar*, kMeters> m_meters{};
    QTimer* tmLevel = nullptr;
};
