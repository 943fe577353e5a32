/*
 * Exports one channel's equaliser bands to a file. ExportFilters opens FilterExportDialog on the
 * channel shown now and then asks for a path named after the chosen channel. It gathers that
 * channel's bands, with their bypass flags, from the model and writes them in one piece as
 * configuration text or YAML. A write that fails is reported to the user.
 */
#include "app/shell/FilterExport.h"

#include "app/common/ChannelNames.h"
#include "app/common/Prompts.h"
#include "app/common/WholeFile.h"
#include "app/shell/FilterImport.h"
#include "app/shell/Fmain.h"
#include "exchange/FilterExport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace {

// Turns the channel index into its group and number, then reads every band of the channel from the
// model, pairing each band's gain, frequency, Q and type with whether it is bypassed.
std::vector<ExportBand> BandsOf(const TfmMain& window, int channel)
{
    std::vector<ExportBand> out;
    const int group = ChannelNames::groupOf(channel);
    const int number = ChannelNames::numberOf(channel);
    for (int band = 0; band < BandsOfChannel(channel).count; ++band) {
        const PeqBand b = window.model().peqBand(group, number, band);
        out.push_back(
            {UnitBand{b.gain, b.freq, b.q, b.type}, window.model().peqBypass(group, number, band)});
    }
    return out;
}

} // namespace

FilterExportDialog::FilterExportDialog(int channel, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FilterExportDialog"));
    setWindowTitle(tr("Export Filters"));
    auto* form = new QFormLayout(this);
    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("cbExportChannel"));
    for (int c = 0; c < ChannelNames::kChannels; ++c)
        m_channel->addItem(QLatin1String(ChannelNames::displayName(c)));
    // A channel outside 0..5 is clamped; for example, -1 starts on index 0 and 9 on index 5.
    m_channel->setCurrentIndex(qBound(0, channel, 5));
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("cbExportFormat"));
    m_format->addItem(tr("Equaliser configuration text (.txt)"));
    m_format->addItem(tr("YAML configuration (.yml)"));
    form->addRow(tr("Channel:"), m_channel);
    form->addRow(tr("Format:"), m_format);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("bnCancel"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

int FilterExportDialog::channel() const
{
    return m_channel->currentIndex();
}

FilterExportDialog::Format FilterExportDialog::format() const
{
    // Any index other than the YAML entry counts as configuration text, so an unset list (-1) also
    // gives ConfigText.
    return m_format->currentIndex() == Yaml ? Yaml : ConfigText;
}

void ExportFilters(TfmMain& window)
{
    FilterExportDialog choice(ShownChannel(window), &window);
    // Cancelling the choice ends the export before any file name is asked for.
    if (choice.exec() != QDialog::Accepted)
        return;
    const bool yaml = choice.format() == FilterExportDialog::Yaml;
    const int channel = choice.channel();
    const QString suffix = yaml ? QStringLiteral("yml") : QStringLiteral("txt");
    const QString path = window.prompts().saveFile(
        &window, FileKind::Filters, FilterExportDialog::tr("Export Filters"),
        yaml ? FilterExportDialog::tr("YAML (*.yml *.yaml)")
             : FilterExportDialog::tr("Text (*.txt)"),
        suffix,
        PresetFileName(window.model(), suffix, QLatin1String(ChannelNames::displayName(channel))));
    // An empty path ends the export without writing anything.
    if (path.isEmpty())
        return;
    const std::vector<ExportBand> bands = BandsOf(window, channel);
    const std::string name = ChannelNames::displayName(channel);
    const std::string text =
        yaml ? FilterExport::Yaml(bands, name) : FilterExport::ConfigText(bands, name);
    // A non-empty result is the reason the write failed, and it is shown together with the path.
    const QString why = WriteWholeFile(path, QByteArray(text.data(), qsizetype(text.size())));
    if (!why.isEmpty())
        window.prompts().information(&window, QString(),
                                     FilterExportDialog::tr("Cannot write %1: %2").arg(path, why));
}
