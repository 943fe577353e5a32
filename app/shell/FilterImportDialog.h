#pragma once

#include "exchange/ImportPlan.h"
#include "model/PresetRecord.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

/// The bands a channel holds now, for channel 0..5; the rows the review keeps flat.
using ChannelBandsReader = std::function<std::vector<PeqBand>(int channel)>;

/// Review of an import before anything changes: for the chosen channel, each band with the
/// source filter it comes from, the rounding the unit's steps made and the largest
/// deviation from the source curve, and every line of the file not used with why. OK (also
/// Enter) accepts, Cancel (also Escape) changes nothing.
class FilterImportDialog : public QDialog
{
    Q_OBJECT
public:
    /// parsed is the file's content; current gives a channel's present bands, whose
    /// frequency, Q and type the bands the file does not fill keep while going flat.
    FilterImportDialog(ParsedFilters parsed, ChannelBandsReader current, int channel,
                       QWidget* parent = nullptr);

    /// The channel chosen in the dialog.
    int channel() const;
    /// What the chosen channel's bands become, band 0 first: every band of the channel.
    const std::vector<PeqBand>& bands() const { return m_bands; }
    /// The conversion shown for the chosen channel.
    const ImportPlan& plan() const { return m_plan; }

private:
    void build();
    void replan();
    void fillBands();
    void fillUnused();

    ParsedFilters m_parsed;
    ChannelBandsReader m_current;
    ImportPlan m_plan;
    std::vector<PeqBand> m_bands;
    QComboBox* m_channel = nullptr;
    QTableWidget* m_bandTable = nullptr;
    QTableWidget* m_unusedTable = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_ok = nullptr;
};

/// "Band 2: Peak 1.00KHz Q 1.26 +3dB": a band as the PEQ editor would show it.
QString BandText(int band, const PeqBand& value);
