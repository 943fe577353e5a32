/*
 * Builds the Compare dialog, in which two combo boxes pick sources A and B from m_sources. Slot 0
 * there is the editor's record and slot 1 the unit's last-read active preset; the unit's user
 * presets and presets loaded from files follow. Every choice or session change ends in refresh(),
 * which re-packs the first two slots and waits until any chosen unit preset is read. It then lists
 * the differences and enables sending, which unpacks B into a target record for the model's
 * ApplyDifferences. One timer polls the session and the other retries a reading that had to wait.
 */
#include "app/editing/CompareWindow.h"

#include "app/common/PresetNames.h"
#include "app/common/Prompts.h"
#include "app/session/PresetHost.h"
#include "model/Lunitcontrol.h"
#include "model/PresetFields.h"
#include "model/Presetfiles.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Fixed indices of the two sources every list starts with; rebuildSources() and refresh() keep
// them at these slots.
constexpr int kEditor = 0;
constexpr int kUnit = 1;

// Converts a Qt path to the local 8-bit file-name encoding, as the std::string the preset file
// readers take.
std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

CompareWindow::CompareWindow(PresetHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setObjectName(QStringLiteral("fmCompare"));
    setWindowTitle(tr("Compare"));
    auto* grid = new QGridLayout(this);
    const char* names[2] = {"cbCompareA", "cbCompareB"};
    for (int side = 0; side < 2; ++side) {
        grid->addWidget(new QLabel(side == 0 ? tr("A:") : tr("B:"), this), side, 0);
        m_side[side] = new QComboBox(this);
        m_side[side]->setObjectName(QLatin1String(names[side]));
        grid->addWidget(m_side[side], side, 1);
    }
    auto* openPreset = new QPushButton(tr("Preset File..."), this);
    auto* openUnit = new QPushButton(tr("Unit File..."), this);
    openPreset->setObjectName(QStringLiteral("btnComparePresetFile"));
    openUnit->setObjectName(QStringLiteral("btnCompareUnitFile"));
    grid->addWidget(openPreset, 0, 2);
    grid->addWidget(openUnit, 1, 2);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvDifferences"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Parameter"), tr("A"), tr("B")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->addWidget(m_list, 2, 0, 1, 3);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lbCompareSummary"));
    m_summary->setWordWrap(true);
    grid->addWidget(m_summary, 3, 0, 1, 2);
    m_send = new QPushButton(tr("Send B to the Unit"), this);
    m_send->setObjectName(QStringLiteral("btnSendDifferences"));
    m_send->setToolTip(tr("Makes the unit's settings equal to B, sending only the parameters "
                          "that differ"));
    auto* close = new QPushButton(tr("Close"), this);
    // Enter closes; sending changes the unit and is never what Enter does by accident.
    close->setDefault(true);
    // Push buttons in a dialog are auto-default, so a focused one would otherwise take Enter from
    // Close.
    for (QPushButton* button : {openPreset, openUnit, m_send})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_send);
    buttons->addWidget(close);
    grid->addLayout(buttons, 3, 2);
    resize(620, 460);
    // The session changes under the window: the unit's presets come with its saved flags
    // and names and go with the link.
    m_watch = new QTimer(this);
    m_watch->setInterval(300);
    connect(m_watch, &QTimer::timeout, this, &CompareWindow::watchUnit);
    m_watch->start();
    // Single-shot: startReading() starts it when the host says what a reading must wait for, and
    // its timeout re-runs refresh(), which tries the reading again.
    m_retry = new QTimer(this);
    m_retry->setSingleShot(true);
    m_retry->setInterval(200);
    connect(m_retry, &QTimer::timeout, this, &CompareWindow::refresh);

    // The lists are filled and the first choices made before the combo boxes' signals are
    // connected, so the setup does not reach onChosen through them.
    rebuildSources();
    choose(0, kEditor);
    choose(1, kUnit);
    for (int side = 0; side < 2; ++side)
        connect(m_side[side], &QComboBox::currentIndexChanged, this,
                [this, side] { onChosen(side); });
    connect(openPreset, &QPushButton::clicked, this, &CompareWindow::openPresetFile);
    connect(openUnit, &QPushButton::clicked, this, &CompareWindow::openUnitFile);
    connect(m_send, &QPushButton::clicked, this, &CompareWindow::sendDifferences);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

CompareWindow::Source CompareWindow::editorSource() const
{
    // The editor's record packed into an image; withLive is true, so input select, key shift and
    // mute are compared.
    return {tr("Editor"), PackPresetImage(m_host.model().record()), true};
}

CompareWindow::Source CompareWindow::unitSource() const
{
    return {tr("Unit (active preset as last read)"),
            PackPresetImage(m_host.model().lastReadActive()), true};
}

void CompareWindow::rebuildSources()
{
    // Only grows, so sources added from files survive a rebuild.
    if (m_sources.size() < 2)
        m_sources.resize(2);
    m_sources[kEditor] = editorSource();
    m_sources[kUnit] = unitSource();
    // Records the state the lists are built for, so watchUnit() sees no change until the session
    // differs.
    m_unitState = unitPresetsState();
    rebuildItems();
}

void CompareWindow::rebuildItems()
{
    const bool online = m_host.hasLink();
    const SavedFlags& saved = m_host.model().savedFlags();
    for (int side = 0; side < 2; ++side) {
        QComboBox* box = m_side[side];
        // Blocks currentIndexChanged while clear() and the refill move the selection, so onChosen
        // runs only on real choices.
        const QSignalBlocker quiet(box);
        // Read before clear(): it is the chosen row's item data, which findData restores below.
        const int current = chosen(side);
        box->clear();
        auto add = [&](int index) { box->addItem(m_sources[std::size_t(index)].label, index); };
        add(kEditor);
        add(kUnit);
        for (int k = 0; k < Preset::kUserPresets; ++k) {
            const int number = k + Preset::kFirstUserPreset;
            // A preset no longer saved stays only where it is chosen.
            if (!saved[std::size_t(k)] &&
                (current < 0 || m_sources[std::size_t(current)].storedPreset != number))
                continue;
            // unitPresetSource() makes the source on first use and renames it on each rebuild,
            // reusing the same index afterwards.
            add(unitPresetSource(number));
            if (online)
                continue;
            // Off-line, the preset stays listed but disabled; the item just added is the last row
            // of the combo box's standard item model.
            auto* items = qobject_cast<QStandardItemModel*>(box->model());
            QStandardItem* item = items ? items->item(box->count() - 1) : nullptr;
            if (item) {
                item->setEnabled(false);
                item->setToolTip(tr("Off-line: the unit's presets cannot be read."));
            }
        }
        // File sources follow; the unit presets were added in the loop above and are skipped here
        // by their nonzero storedPreset.
        for (std::size_t index = 2; index < m_sources.size(); ++index)
            if (m_sources[index].storedPreset == 0)
                add(int(index));
        const int row = box->findData(current);
        // Row 0, the editor, when nothing was chosen yet, as on the first fill from the
        // constructor.
        box->setCurrentIndex(row < 0 ? 0 : row);
    }
}

int CompareWindow::addSource(const Source& source)
{
    m_sources.push_back(source);
    rebuildItems();
    return int(m_sources.size()) - 1;
}

void CompareWindow::choose(int side, int index)
{
    // Index is the item data, not the row, since rows shift as the lists are rebuilt.
    const int row = m_side[side]->findData(index);
    if (row < 0)
        return;
    {
        // The change signal is blocked and onChosen called directly, so it runs exactly once, even
        // when the row was already current.
        const QSignalBlocker quiet(m_side[side]);
        m_side[side]->setCurrentIndex(row);
    }
    onChosen(side);
}

int CompareWindow::chosen(int side) const
{
    const QVariant data = m_side[side]->currentData();
    return data.isValid() ? data.toInt() : -1;
}

void CompareWindow::onChosen(int side)
{
    const int index = chosen(side);
    // Choosing a unit preset whose reading failed tries again.
    if (index >= 0)
        m_sources[std::size_t(index)].failure.clear();
    refresh();
}

void CompareWindow::refresh()
{
    // Re-packed on every refresh, so A and B follow live edits and new readings of the active
    // preset.
    m_sources[kEditor] = editorSource();
    m_sources[kUnit] = unitSource();
    m_list->clear();
    m_send->setEnabled(false);
    // Returns after starting a reading or showing a wait or failure; storedRead() or the retry
    // timer calls refresh() again.
    if (!chosenAreRead())
        return;
    const Source& a = m_sources[std::size_t(std::max(0, chosen(0)))];
    const Source& b = m_sources[std::size_t(std::max(0, chosen(1)))];
    // Live settings are compared only when both sides carry them, which a preset file source does
    // not.
    const auto differences = PresetFields::Compare(a.image, b.image, a.withLive && b.withLive);
    for (const PresetFields::Difference& d : differences)
        new QTreeWidgetItem(m_list, {QString::fromStdString(d.what), QString::fromStdString(d.a),
                                     QString::fromStdString(d.b)});
    m_summary->setText(differences.empty() ? tr("A and B are the same.")
                                           : tr("%1 parameters differ.").arg(differences.size()));
    // Parameter commands sent during a reading would take the acknowledgement it waits for.
    m_send->setEnabled(m_host.hasLink() && m_readingSource < 0 &&
                       !(targetRecord() == m_host.model().record()));
}

QStringList CompareWindow::shownDifferences() const
{
    QStringList out;
    // Read back from the tree, so it is empty while a chosen unit preset is still unread.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        out << item->text(0) + QLatin1Char('\t') + item->text(1) + QLatin1Char('\t') +
                   item->text(2);
    }
    return out;
}

void CompareWindow::openPresetFile()
{
    const QString path =
        m_host.prompts().openFileName(this, tr("Compare"), QStringLiteral("*.prs"));
    if (path.isEmpty())
        return;
    PresetFileImage file{};
    std::string reason;
    const auto result = PresetFiles::ReadPresetFile(localPath(path), file, &reason);
    if (result != PresetFiles::Result::Ok) {
        m_host.prompts().information(
            this, QString(), QString::fromLocal8Bit(PresetFiles::MessageText(result, reason)));
        return;
    }
    // A preset file carries no live settings, hence withLive false; the new source goes on side B.
    choose(1, addSource({QFileInfo(path).fileName(), PresetFields::FromFileImage(file), false}));
}

void CompareWindow::openUnitFile()
{
    const QString path =
        m_host.prompts().openFileName(this, tr("Compare"), QStringLiteral("*.unt"));
    if (path.isEmpty())
        return;
    PresetBank bank{};
    std::string reason;
    const auto result = PresetFiles::ReadUnitFile(localPath(path), bank, &reason);
    if (result != PresetFiles::Result::Ok) {
        m_host.prompts().information(
            this, QString(), QString::fromLocal8Bit(PresetFiles::MessageText(result, reason)));
        return;
    }
    // Every saved preset of the file becomes a source of its own; B shows the first.
    int first = -1;
    for (int k = 0; k < Preset::kUserPresets; ++k) {
        const BankSlot& slot = bank[std::size_t(k)];
        // Only slots whose status byte marks them saved become sources; the copied image starts at
        // that same byte.
        if (slot[1] != Preset::kSavedStatus)
            continue;
        Source source;
        std::copy_n(slot.begin() + 1, Preset::kImageSize, source.image.begin());
        source.label =
            QStringLiteral("%1: %2 %3")
                .arg(QFileInfo(path).fileName(), PresetNames::Label(k + Preset::kFirstUserPreset),
                     QString::fromStdString(PresetFields::NameOf(source.image)).trimmed());
        const int index = addSource(source);
        if (first < 0)
            first = index;
    }
    if (first >= 0)
        choose(1, first);
}

PresetRecord CompareWindow::targetRecord() const
{
    const Source& b = m_sources[std::size_t(std::max(0, chosen(1)))];
    PresetRecord target = m_host.model().record();
    UnpackPresetImage(b.image, target);
    // Without live settings in B, input select, key shift and mute stay as the editor has them, so
    // sending leaves them unchanged.
    if (!b.withLive) {
        const PresetRecord& now = m_host.model().record();
        target.inputSelect = now.inputSelect;
        target.keyShift = now.keyShift;
        target.mute = now.mute;
    }
    return target;
}

void CompareWindow::sendDifferences()
{
    // Same guards as the button's enabled state, checked again because the state may have changed
    // since the last refresh.
    if (!m_host.hasLink() || m_readingSource >= 0)
        return;
    const int sent = m_host.model().ApplyDifferences(targetRecord());
    m_host.refreshFromModel();
    refresh();
    // Set after refresh() so it replaces the comparison summary just shown.
    m_summary->setText(tr("%1 commands sent; the unit's settings now equal B.").arg(sent));
}
