#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class LUnitControl;
class TfmMain;

/// One setting as the pages show it: the caption beside the control and its text.
struct ReportSetting
{
    QString label;
    QString value;
};

/// One PEQ band in the PEQ editor's own texts.
struct ReportBand
{
    int number = 0; //!< 1-based, as the editor counts bands
    QString type;
    QString frequency;
    QString q;
    QString gain;
    bool bypassed = false;
};

/// Everything the report says about one channel.
struct ReportChannel
{
    int channel = 0; //!< channel index 0..5
    QString name;    //!< "MIC" .. "Effect/Aux"
    std::vector<ReportSetting> settings;
    std::vector<ReportBand> bands;
};

/// The content of an installation report, independent of how it is laid out.
struct InstallationReport
{
    QString presetNumber; //!< "F01".."U16"
    QString presetName;   //!< the 7 name characters, trailing spaces removed
    QString unit;         //!< the unit's type and version text, or "off-line"
    QString date;         //!< yyyy-MM-dd
    std::vector<ReportChannel> channels;
};

/// The report of the model's preset. unitReply is the unit's VERSION reply while on-line
/// and empty while off-line.
InstallationReport BuildInstallationReport(const LUnitControl& model, int presetNumber,
                                           const std::vector<uint8_t>& unitReply,
                                           const QDate& date);

/// The printable text of a VERSION reply: up to the first NUL, other control bytes as "?".
QString UnitReplyText(const std::vector<uint8_t>& unitReply);

/// Writes the report as a PDF, one page per channel with the channel's graph (graphs[i]
/// belongs to channels[i]; a null or missing image leaves its place empty). The file
/// appears only once it is complete. Returns an empty text on success, otherwise why not.
QString WriteInstallationReportPdf(const InstallationReport& report,
                                   const std::vector<QImage>& graphs, const QString& path);

/// File > Export Report...: asks for a file name and writes the report of the preset the
/// window shows, with the response graph of every channel. A failure is reported and leaves
/// no file behind.
void ExportInstallationReport(TfmMain& window);
