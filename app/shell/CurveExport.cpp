/*
 * Saves the graph of the channel now shown, or its total response, to a file the user picks.
 * ExportCurve looks up the graph control by a name built from the channel and gets the channel's
 * plot, then asks for a path and chooses the format from the path's extension. The PNG path grabs
 * the graph widget into memory and then writes the bytes to the file. The CSV path passes the
 * plot's total-response slot to CurveCsv. A failure is shown in an information box and nothing
 * else changes.
 */
#include "app/shell/CurveExport.h"
#include "app/common/WholeFile.h"

#include "app/common/ChannelNames.h"
#include "app/common/Prompts.h"
#include "app/shell/FilterImport.h"
#include "app/shell/Fmain.h"
#include "response/Fprocess.h"
#include "response/Lmyfftdraw.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPixmap>

namespace {

// Grid points outside this band are left out of the CSV, so the table may have fewer rows than the
// grid has points.
constexpr double kLowestHz = 20.0;
constexpr double kHighestHz = 20000.0;

QString Title()
{
    return QObject::tr("Export Curve");
}

// WriteWholeFile returns an error text that is empty on success; this turns it into a flag and
// keeps the text for the message.
bool WriteFile(const QString& path, const QByteArray& bytes, QString& error)
{
    error = WriteWholeFile(path, bytes);
    return error.isEmpty();
}

bool SavePicture(LMyFFTDraw& graph, const QString& path, QString& error)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded into memory first, so a failed encoding writes no file at all; grab()
    // draws the widget at its current size on screen.
    if (!graph.grab().save(&buffer, "PNG")) {
        error = QObject::tr("the picture could not be made");
        return false;
    }
    return WriteFile(path, png, error);
}

} // namespace

QByteArray CurveCsv(const std::array<double, ResponseGrid::kSize>& total)
{
    QByteArray out("frequency_hz,db\n");
    for (int i = 0; i < ResponseGrid::kSize; ++i) {
        const double hz = ResponseGrid::FrequencyOfIndex(i);
        if (hz < kLowestHz || hz > kHighestHz)
            continue;
        // QByteArray::number never uses the locale's decimal comma.
        out += QByteArray::number(hz, 'f', 2) + ',' +
               QByteArray::number(total[std::size_t(i)], 'f', 3) + '\n';
    }
    return out;
}

void ExportCurve(TfmMain& window)
{
    const int channel = ShownChannel(window);
    // The graph control and the plot must both exist for the shown channel; if either is missing,
    // the export ends without asking for a file or saying anything.
    auto* graph = window.findControl<LMyFFTDraw>(ChannelNames::controlName("fft", channel, "Draw"));
    const Plot* plot = window.plot(channel);
    if (graph == nullptr || plot == nullptr)
        return;
    const QString path = window.prompts().saveFile(
        &window, FileKind::Curves, Title(), QObject::tr("PNG picture (*.png);;CSV table (*.csv)"),
        QStringLiteral("png"),
        PresetFileName(window.model(), QStringLiteral("png"),
                       QLatin1String(ChannelNames::displayName(channel))));
    if (path.isEmpty())
        return;
    // The format comes from the typed name, not from the chosen filter, and is lower-cased, so
    // "curve.PNG" also saves a picture.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QString error;
    bool saved = false;
    if (suffix == QLatin1String("png")) {
        saved = SavePicture(*graph, path, error);
    } else if (suffix == QLatin1String("csv")) {
        // Only the total slot is exported, not the separate filter or PEQ parts.
        saved = WriteFile(path, CurveCsv(plot->section(Plot::kTotalSlot).response), error);
    } else {
        window.prompts().information(
            &window, Title(),
            QObject::tr("%1: a curve is saved as a .png picture or a .csv table.").arg(path));
        return;
    }
    if (!saved)
        window.prompts().information(&window, Title(),
                                     QObject::tr("Cannot write %1: %2").arg(path, error));
}
