#pragma once

#include <QDialog>

class QComboBox;
class TfmMain;

/// The choices of an export: which channel and which format.
class FilterExportDialog : public QDialog
{
    Q_OBJECT
public:
    /// Formats in the order of the format list.
    enum Format
    {
        ConfigText = 0, //!< equaliser configuration / filter settings text
        Yaml = 1,       //!< YAML with Biquad filters
    };

    /// Starts on channel 0..5.
    explicit FilterExportDialog(int channel = 0, QWidget* parent = nullptr);
    /// Channel 0..5 chosen.
    int channel() const;
    /// Format chosen.
    Format format() const;

private:
    QComboBox* m_channel = nullptr;
    QComboBox* m_format = nullptr;
};

/// File > Export Filters…: asks for a channel and a format, then a file name, and writes the
/// channel's bands so that the other tool draws the same curve. A write that fails is
/// reported and leaves any existing file as it was.
void ExportFilters(TfmMain& window);
