#include "app/presets/PresetList.h"

#include "app/common/PresetNames.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const char kDefaultName[] = "Default";
} // namespace

PresetListWindow::PresetListWindow(const QString& objectName, const QStringList& rows,
                                   int firstNamedRow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_rows(rows),
      m_holdsPreset(rows.size(), false), m_firstNamedRow(firstNamedRow)
{
    for (int row = 0; row < firstNamedRow && row < rows.size(); ++row)
        m_holdsPreset[row] = true;
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Preset Select"));
    setWindowModality(Qt::ApplicationModal);

    lPresetSelect = new QLabel(this);
    lPresetSelect->setObjectName(QStringLiteral("lPresetSelect"));
    QFont big = lPresetSelect->font();
    big.setPointSize(12);
    big.setBold(true);
    lPresetSelect->setFont(big);

    vledPresetName = new QTableWidget(int(rows.size()), 2, this);
    vledPresetName->setObjectName(QStringLiteral("vledPresetName"));
    vledPresetName->verticalHeader()->setVisible(false);
    vledPresetName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vledPresetName->setSelectionBehavior(QAbstractItemView::SelectRows);
    vledPresetName->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row texts line up by their spaces, as on the unit's own display.
    vledPresetName->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    vledPresetName->horizontalHeader()->setStretchLastSection(true);
    vledPresetName->setColumnWidth(0, 90);
    showTexts();
    // Every row in view at once, as the unit has only twenty presets.
    const int rowHeight = vledPresetName->fontMetrics().height() + 6;
    vledPresetName->verticalHeader()->setDefaultSectionSize(rowHeight);
    vledPresetName->setMinimumHeight(int(rows.size()) * rowHeight +
                                     vledPresetName->horizontalHeader()->sizeHint().height() +
                                     2 * vledPresetName->frameWidth());
    // Enter reaches keyPressEvent whether the list has the focus or not, so the list's own
    // activation is not connected as well: it would choose the row a second time.
    connect(vledPresetName, &QTableWidget::cellClicked, this,
            [this](int row, int) { vledPresetNameSelectCell(row + 1); });

    bnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    bnCancel->setAutoDefault(false);
    connect(bnCancel, &QPushButton::clicked, this, &PresetListWindow::bnCancelClick);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lPresetSelect, 0, Qt::AlignHCenter);
    column->addWidget(vledPresetName, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bnCancel);
    buttons->addStretch(1);
    column->addLayout(buttons);
    resize(300, minimumSizeHint().height());
}

void PresetListWindow::showTexts()
{
    vledPresetName->setHorizontalHeaderLabels({tr(" Number"), tr("         Name")});
    for (int row = 0; row < m_rows.size(); ++row)
        showRow(row);
}

void PresetListWindow::setRowText(int row, const QString& text)
{
    m_rows[row] = text;
    showRow(row);
}

void PresetListWindow::showRow(int row)
{
    const QString& text = m_rows[row];
    const int eq = int(text.indexOf(QLatin1Char('=')));
    // The spaces between "=" and the name keep the names clear of the Number column.
    const QString gap = text.mid(eq + 1, PresetNames::kNameStart - eq - 1);
    // The unit's own name for an unnamed preset is shown in the chosen language; the row
    // text keeps it as the unit has it, for what is compared and sent.
    QString shown = shownName(row);
    if (shown == QLatin1String(kDefaultName))
        shown = tr(kDefaultName);
    const QString name = rowHoldsPreset(row) ? gap + shown : QString();
    vledPresetName->setItem(row, 0, new QTableWidgetItem(text.left(eq)));
    vledPresetName->setItem(row, 1, new QTableWidgetItem(name));
}

void PresetListWindow::SetRowName(int row, const QString& name)
{
    if (row < m_firstNamedRow || row >= m_rows.size())
        return;
    setRowText(row, m_rows[row].left(PresetNames::kNameStart) + PresetNames::Padded(name));
}

QString PresetListWindow::rowText(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row] : QString();
}

QString PresetListWindow::rowName(int row) const
{
    return PresetNames::NameOfRow(rowText(row));
}

QString PresetListWindow::shownName(int row) const
{
    return rowHoldsPreset(row) ? PresetNames::Shown(rowName(row)) : QString();
}

bool PresetListWindow::rowHoldsPreset(int row) const
{
    return row >= 0 && row < m_holdsPreset.size() && m_holdsPreset[row];
}

void PresetListWindow::setSavedFlags(const SavedFlags& saved)
{
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const int row = m_firstNamedRow + int(i);
        if (row >= m_rows.size())
            break;
        m_holdsPreset[row] = saved[i];
        showRow(row);
    }
}

void PresetListWindow::setRowSaved(int row)
{
    if (row < m_firstNamedRow || row >= m_rows.size())
        return;
    m_holdsPreset[row] = true;
    showRow(row);
}

int PresetListWindow::rowCount() const
{
    return int(m_rows.size());
}

void PresetListWindow::resetNames()
{
    for (int row = m_firstNamedRow; row < m_rows.size(); ++row)
        SetRowName(row, QLatin1String(kDefaultName));
}

void PresetListWindow::showModalWith(const QString& labelText)
{
    lPresetSelect->setText(labelText);
    show();
    raise();
    activateWindow();
}

void PresetListWindow::bnCancelClick()
{
    close();
}

void PresetListWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    // A focused Cancel button takes Enter as its own press.
    if (bnCancel->hasFocus()) {
        bnCancelClick();
        return;
    }
    const int row = vledPresetName->currentRow();
    if (row >= 0)
        vledPresetNameSelectCell(row + 1);
}

void PresetListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The language may have been switched since the window was last shown.
    showTexts();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
