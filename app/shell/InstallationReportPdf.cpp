// The paper form of the installation report: one A4 page per channel, the preset and the
// unit at the top of each, so a single page handed over still says where it belongs.
#include "app/common/WholeFile.h"
#include "app/shell/InstallationReport.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int kPointsPerInch = 72; // one device unit per point keeps font sizes and geometry alike
constexpr double kGraphMaxHeight = 260;
constexpr double kGap = 8;

// Without shaping, "ff" and "fi" stay two letters, so the text copied or searched in the
// PDF reads as it was written ("off-line", not a ligature glyph).
QFont Font(double size, bool bold)
{
    QFont font(QStringLiteral("Sans"));
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

/// Draws the pages top to bottom, keeping the current height.
class PageWriter
{
public:
    /// Starts at the top of a page width wide.
    PageWriter(QPainter& painter, double width) : m_painter(painter), m_width(width) {}

    /// One line of text in a font of that size.
    void line(const QString& text, double size, bool bold = false)
    {
        const QFont font = Font(size, bold);
        m_painter.setFont(font);
        const double height = QFontMetricsF(font, m_painter.device()).height();
        m_painter.drawText(QRectF(0, m_y, m_width, height), Qt::AlignLeft | Qt::AlignVCenter, text);
        m_y += height;
    }

    /// One row of cells, each starting at its fraction of the page width.
    void row(const QStringList& cells, const std::vector<double>& columns, bool bold = false)
    {
        const QFont font = Font(10, bold);
        m_painter.setFont(font);
        const double height = QFontMetricsF(font, m_painter.device()).height() * 1.2;
        for (int i = 0; i < cells.size() && i < int(columns.size()); ++i) {
            const double left = columns[std::size_t(i)] * m_width;
            const double right = std::size_t(i + 1) < columns.size()
                                     ? columns[std::size_t(i + 1)] * m_width
                                     : m_width;
            m_painter.drawText(QRectF(left, m_y, right - left, height),
                               Qt::AlignLeft | Qt::AlignVCenter, cells[i]);
        }
        m_y += height;
    }

    /// The image across the width, no taller than kGraphMaxHeight; nothing for a null image.
    void image(const QImage& graph)
    {
        if (graph.isNull() || graph.width() <= 0)
            return;
        double width = m_width;
        double height = width * graph.height() / graph.width();
        if (height > kGraphMaxHeight) {
            width *= kGraphMaxHeight / height;
            height = kGraphMaxHeight;
        }
        m_painter.drawImage(QRectF(0, m_y, width, height), graph);
        m_y += height;
    }

    /// A horizontal line with a little space around it.
    void rule()
    {
        m_y += kGap / 2;
        m_painter.drawLine(QPointF(0, m_y), QPointF(m_width, m_y));
        m_y += kGap / 2;
    }

    /// Some empty space.
    void gap() { m_y += kGap; }

private:
    QPainter& m_painter;
    double m_width;
    double m_y = 0;
};

void DrawChannel(PageWriter& page, const InstallationReport& report, const ReportChannel& channel,
                 const QImage& graph, int pageNumber, int pages)
{
    page.line(QObject::tr("Installation Report"), 16, true);
    page.line(QObject::tr("Preset: %1 %2").arg(report.presetNumber, report.presetName), 11);
    page.line(QObject::tr("Unit: %1").arg(report.unit), 11);
    page.line(QObject::tr("Date: %1    Page %2 of %3").arg(report.date).arg(pageNumber).arg(pages),
              11);
    page.rule();
    page.line(channel.name, 14, true);
    page.gap();
    page.image(graph);
    page.gap();
    const std::vector<double> settingColumns{0, 0.35};
    for (const ReportSetting& s : channel.settings)
        page.row({s.label, s.value}, settingColumns);
    page.gap();
    const std::vector<double> bandColumns{0, 0.1, 0.3, 0.5, 0.65, 0.8};
    page.row({QObject::tr("PEQ"), QObject::tr("Type"), QObject::tr("Frequency"), QObject::tr("Q"),
              QObject::tr("Gain"), QString()},
             bandColumns, true);
    for (const ReportBand& b : channel.bands)
        page.row({QString::number(b.number), b.type, b.frequency, b.q, b.gain,
                  b.bypassed ? QObject::tr("bypassed") : QString()},
                 bandColumns);
}

// The PDF is drawn into memory first: the painter does not report a device that stops
// taking bytes, so a file written by it directly could be cut short on a full disk and
// still be committed as complete.
bool DrawPdf(const InstallationReport& report, const std::vector<QImage>& graphs, QIODevice& out)
{
    QPdfWriter writer(&out);
    writer.setTitle(
        QObject::tr("Installation Report %1 %2").arg(report.presetNumber, report.presetName));
    writer.setResolution(kPointsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const int pages = int(report.channels.size());
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        PageWriter page(painter, writer.width());
        const QImage graph = std::size_t(i) < graphs.size() ? graphs[std::size_t(i)] : QImage();
        DrawChannel(page, report, report.channels[std::size_t(i)], graph, i + 1, pages);
    }
    return painter.end();
}

} // namespace

QString WriteInstallationReportPdf(const InstallationReport& report,
                                   const std::vector<QImage>& graphs, const QString& path)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        if (!DrawPdf(report, graphs, buffer))
            return QObject::tr("the PDF could not be drawn");
    }
    return WriteWholeFile(path, pdf);
}
