/*
 * Shows, before anything changes, how a parsed filter file maps onto the bands of a chosen
 * channel. The constructor builds the widgets and calls replan, which runs again on every channel
 * change. Replan plans the import for that channel and builds the resulting values on top of the
 * channel's present bands. It then refills both tables and the summary, and enables OK only when
 * some filter became a band. After acceptance the caller reads channel(), bands() and plan().
 */
#include "app/shell/FilterImportDialog.h"
#include "app/common/ChannelNames.h"

#include "model/Scales.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Makes a read-only table with one column per header, no selection and no row numbers, whose last
// column stretches.
QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // The keys belong to the dialog: Enter accepts and Escape cancels wherever the user is.
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void SetRow(QTableWidget* table, int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(row, c, new QTableWidgetItem(cells[c]));
}

QString SourceText(const SourceFilter& s)
{
    return s.line > 0 ? QStringLiteral("line %1: %2")
                            .arg(s.line)
                            .arg(QString::fromStdString(s.text).trimmed())
                      : QString::fromStdString(s.text);
}

// Narrows the unit codes into the band's fields with plain casts, in the order gain, frequency
// index, Q, type.
PeqBand ToPeqBand(const UnitBand& b)
{
    return PeqBand{uint8_t(b.gainCode), uint16_t(b.freqIndex), uint8_t(b.qCode), uint8_t(b.type)};
}

} // namespace

// Numbers bands from 1 and renders the stored codes through the scale helpers: the frequency index
// becomes a frequency text and the gain code becomes dB.
QString BandText(int band, const PeqBand& v)
{
    return QStringLiteral("Band %1: %2 %3 Q %4 %5")
        .arg(band + 1)
        .arg(QString::fromStdString(Scales::PeqTypeName(v.type)))
        .arg(QString::fromStdString(Scales::PeqFreqText(Scales::FrequencyOfIndex(v.freq))))
        .arg(QString::fromStdString(Scales::PeqQText(v.q)))
        .arg(QString::fromStdString(Scales::PeqGainText(Scales::DbOfPeqGainCode(v.gain))));
}

FilterImportDialog::FilterImportDialog(ParsedFilters parsed, ChannelBandsReader current,
                                       int channel, QWidget* parent)
    : QDialog(parent), m_parsed(std::move(parsed)), m_current(std::move(current))
{
    setObjectName(QStringLiteral("FilterImportDialog"));
    setWindowTitle(tr("Import Filters"));
    build();
    // build has already connected the list to replan, so any starting channel other than 0 replans
    // here; the explicit call below covers channel 0, where no change signal fires.
    m_channel->setCurrentIndex(qBound(0, channel, 5));
    replan();
}

int FilterImportDialog::channel() const
{
    return m_channel->currentIndex();
}

void FilterImportDialog::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* channelRow = new QHBoxLayout;
    channelRow->addWidget(new QLabel(tr("Channel:"), this));
    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("cbImportChannel"));
    for (int c = 0; c < ChannelNames::kChannels; ++c)
        m_channel->addItem(QLatin1String(ChannelNames::displayName(c)));
    channelRow->addWidget(m_channel, 1);
    layout->addLayout(channelRow);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lbImportSummary"));
    layout->addWidget(m_summary);
    m_bandTable =
        MakeTable(this, "tbImportBands",
                  {tr("Source filter"), tr("Band it becomes"), tr("Rounding"), tr("Deviation")});
    layout->addWidget(m_bandTable, 2);
    layout->addWidget(new QLabel(tr("Not used:"), this));
    m_unusedTable = MakeTable(this, "tbImportUnused", {tr("Line"), tr("Text"), tr("Why")});
    layout->addWidget(m_unusedTable, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("bnCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_channel, &QComboBox::currentIndexChanged, this, &FilterImportDialog::replan);
    resize(900, 480);
}

void FilterImportDialog::replan()
{
    const int ch = channel();
    // Plans against the chosen channel's band layout, so the same file can give different bands on
    // different channels.
    m_plan = PlanImport(m_parsed.filters, BandsOfChannel(ch));
    // Starts from the channel's present bands, padded or cut to the channel's band count. Bands
    // beyond the plan keep their frequency, Q and type but get the zero-gain code; for example, a
    // 3-band plan on a 7-band channel leaves bands 4 to 7 flat.
    m_bands = m_current ? m_current(ch) : std::vector<PeqBand>();
    m_bands.resize(std::size_t(BandsOfChannel(ch).count));
    for (std::size_t r = 0; r < m_bands.size(); ++r) {
        if (r < m_plan.bands.size())
            m_bands[r] = ToPeqBand(m_plan.bands[r].band);
        else
            m_bands[r].gain = uint8_t(Scales::kPeqGainZero);
    }
    fillBands();
    fillUnused();
    // With no fitted band OK stays disabled, so an empty plan cannot be accepted by clicking.
    m_ok->setEnabled(!m_plan.bands.empty());
    QString summary =
        tr("%1 filters from the %2; %3 become bands, %4 lines not used. "
           "Largest deviation of the whole curve: %5.")
            .arg(m_parsed.filters.size())
            .arg(QString::fromStdString(FormatName(m_parsed.format)))
            .arg(m_plan.bands.size())
            .arg(m_plan.unused.size() + m_parsed.skipped.size())
            .arg(QString::fromStdString(Scales::Format("%.2f dB", m_plan.totalDeviationDb)));
    // Boosts of 0.05 dB or less get no headroom advice.
    if (m_plan.peakBoostDb > 0.05)
        summary += tr(" The bands boost the channel by up to %1; lower its gain by as much to "
                      "keep the headroom.")
                       .arg(QString::fromStdString(Scales::Format("%.1f dB", m_plan.peakBoostDb)));
    if (m_parsed.preampDb != 0)
        summary += tr(" The preamp of %1 is a headroom hint and is not applied.")
                       .arg(QString::fromStdString(Scales::Format("%.1f dB", m_parsed.preampDb)));
    m_summary->setText(summary);
}

void FilterImportDialog::fillBands()
{
    m_bandTable->setRowCount(int(m_bands.size()));
    for (int r = 0; r < int(m_bands.size()); ++r) {
        if (r < int(m_plan.bands.size())) {
            const FittedBand& b = m_plan.bands[std::size_t(r)];
            SetRow(m_bandTable, r,
                   {SourceText(b.source), BandText(r, m_bands[std::size_t(r)]),
                    QString::fromStdString(b.rounding),
                    QString::fromStdString(Scales::Format("%.2f dB", b.deviationDb))});
        } else {
            SetRow(m_bandTable, r,
                   {tr("(none)"), BandText(r, m_bands[std::size_t(r)]),
                    tr("not in the file: set to 0 dB"), QStringLiteral("0.00 dB")});
        }
    }
    m_bandTable->resizeColumnsToContents();
}

void FilterImportDialog::fillUnused()
{
    struct Row
    {
        int line;
        QString text;
        QString why;
    };
    std::vector<Row> rows;
    for (const SkippedLine& s : m_parsed.skipped)
        rows.push_back({s.line, QString::fromStdString(s.text), QString::fromStdString(s.reason)});
    for (const UnusedFilter& u : m_plan.unused)
        rows.push_back({u.source.line, QString::fromStdString(u.source.text),
                        QString::fromStdString(u.reason)});
    // The stable sort merges skipped lines and unused filters by line number and keeps their given
    // order on equal lines.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.line < b.line; });
    // A file picked by mistake can have many thousands of lines; the first ones say enough.
    constexpr std::size_t kMaxRows = 500;
    // Keeps the first 500 sorted rows and adds one row without a line number that counts the rest;
    // for example, 620 rows become 500 rows plus "and 120 more lines not used".
    if (rows.size() > kMaxRows) {
        const std::size_t more = rows.size() - kMaxRows;
        rows.resize(kMaxRows);
        rows.push_back({0, QString(), tr("and %1 more lines not used").arg(more)});
    }
    m_unusedTable->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Row& row = rows[std::size_t(r)];
        SetRow(m_unusedTable, r,
               {row.line > 0 ? QString::number(row.line) : QString(), row.text.trimmed(), row.why});
    }
    m_unusedTable->resizeColumnsToContents();
}
