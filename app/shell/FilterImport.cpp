/*
 * Imports equaliser filters from a file into one channel. ImportFilters opens the chosen file and
 * refuses it when it cannot be opened or is larger than 1 MiB. It then parses the file and lets
 * FilterImportDialog show the plan for a channel, reading that channel's present bands through a
 * callback. Only an accepted plan with at least one band is applied to the window.
 */
#include "app/shell/FilterImport.h"

#include "app/common/ChannelNames.h"
#include "app/common/Prompts.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/FilterImportDialog.h"
#include "app/shell/Fmain.h"
#include "exchange/FilterFile.h"

#include <QFile>
#include <QTabWidget>

namespace {

// Larger than any equaliser file; a bigger file is something else picked by mistake.
constexpr qint64 kMaxFileBytes = 1 << 20;

// Every band of the channel as the model holds it now; the dialog uses these for the bands the
// file does not fill.
std::vector<PeqBand> BandsOf(const TfmMain& window, int channel)
{
    std::vector<PeqBand> out;
    const int group = ChannelNames::groupOf(channel);
    const int number = ChannelNames::numberOf(channel);
    for (int band = 0; band < BandsOfChannel(channel).count; ++band)
        out.push_back(window.model().peqBand(group, number, band));
    return out;
}

} // namespace

int ShownChannel(const TfmMain& window)
{
    const MainWidgets& w = window.widgets();
    const QWidget* page = w.pcMenuTab ? w.pcMenuTab->currentWidget() : nullptr;
    // Channel numbers follow this order, so a page's position here is its channel. Any other page,
    // or a missing tab widget, gives 0.
    const QWidget* const pages[] = {w.tsMic,    w.tsMusic,     w.tsMain,
                                    w.tsCenter, w.tsSubwoofer, w.tsEffect};
    for (int channel = 0; channel < 6; ++channel)
        if (page && page == pages[channel])
            return channel;
    return 0;
}

void ImportFilters(TfmMain& window)
{
    const QString path = window.prompts().openFile(
        &window, FileKind::Filters, QObject::tr("Import Filters"),
        QObject::tr("Filter files (*.txt *.yml *.yaml *.cfg);;All files (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        window.prompts().information(
            &window, QString(), QObject::tr("Cannot read %1: %2").arg(path, file.errorString()));
        return;
    }
    if (file.size() > kMaxFileBytes) {
        window.prompts().information(&window, QString(),
                                     QObject::tr("%1 is too large to be a filter file.").arg(path));
        return;
    }
    const QByteArray bytes = file.readAll();
    ParsedFilters parsed =
        FilterFile::Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    FilterImportDialog dialog(
        std::move(parsed), [&window](int channel) { return BandsOf(window, channel); },
        ShownChannel(window), &window);
    // Nothing is applied on Cancel or when no filter became a band.
    if (dialog.exec() != QDialog::Accepted || dialog.plan().bands.empty())
        return;
    window.ApplyPeqBands(dialog.channel(), dialog.bands());
}
