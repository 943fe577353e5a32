/*
 * Implements the shared preset list window: a table of row texts split at '=' into number and
 * name, a caption label and a Cancel button. The row texts live in m_rows, and every change goes
 * through setRowText, which rewrites both table items so the table and rowText stay in step. A
 * click or activation on a row reaches the subclass as a 1-based row number. The window opens
 * without blocking and is re-centred on the primary screen each time it is shown.
 */
#include "app/PresetList.h"

#include "app/PresetNames.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

// The custom hint together with only the title hint gives a title bar without the usual window
// buttons.
PresetListWindow::PresetListWindow(const QString& objectName, const QStringList& rows,
                                   int firstNamedRow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_rows(rows),
      m_firstNamedRow(firstNamedRow)
{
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
    vledPresetName->setHorizontalHeaderLabels(
        {QStringLiteral(" Number"), QStringLiteral("         Name")});
    vledPresetName->verticalHeader()->setVisible(false);
    vledPresetName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vledPresetName->setSelectionBehavior(QAbstractItemView::SelectRows);
    vledPresetName->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row texts line up by their spaces, as on the unit's own display.
    vledPresetName->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    vledPresetName->horizontalHeader()->setStretchLastSection(true);
    vledPresetName->setColumnWidth(0, 90);
    for (int row = 0; row < rows.size(); ++row)
        setRowText(row, rows[row]);
    // Every row in view at once, as the unit has only twenty presets.
    const int rowHeight = vledPresetName->fontMetrics().height() + 6;
    vledPresetName->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Tall enough to show every row at once. For example, 20 rows of 20 pixels need 400 pixels,
    // plus the header height and twice the frame width.
    vledPresetName->setMinimumHeight(int(rows.size()) * rowHeight +
                                     vledPresetName->horizontalHeader()->sizeHint().height() +
                                     2 * vledPresetName->frameWidth());
    // Both a click and an activation, such as Enter, report row + 1, so table row 0 arrives as 1.
    connect(vledPresetName, &QTableWidget::cellClicked, this,
            [this](int row, int) { vledPresetNameSelectCell(row + 1); });
    connect(vledPresetName, &QTableWidget::cellActivated, this,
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
    // Width 300, height the smallest the layout allows.
    resize(300, minimumSizeHint().height());
}

void PresetListWindow::setRowText(int row, const QString& text)
{
    m_rows[row] = text;
    // Splits at the first '=': "     F01=  NORMAL " gives "     F01" and "  NORMAL ". Each call
    // makes new items, which the table takes in place of the old ones.
    const int eq = text.indexOf(QLatin1Char('='));
    auto* number = new QTableWidgetItem(text.left(eq));
    auto* name = new QTableWidgetItem(text.mid(eq + 1));
    vledPresetName->setItem(row, 0, number);
    vledPresetName->setItem(row, 1, name);
}

void PresetListWindow::SetRowName(int row, const QString& name)
{
    // Rows before m_firstNamedRow and rows past the end are ignored.
    if (row < m_firstNamedRow || row >= m_rows.size())
        return;
    // Keeps the text up to kNameStart and replaces the rest with the name, padded or cut to the
    // name length.
    setRowText(row, m_rows[row].left(PresetNames::kNameStart) + PresetNames::Padded(name));
}

QString PresetListWindow::rowText(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row] : QString();
}

QString PresetListWindow::rowName(int row) const
{
    // Always the full name width: a missing row gives an empty text, which pads to all spaces.
    return PresetNames::NameOfRow(rowText(row));
}

int PresetListWindow::rowCount() const
{
    return int(m_rows.size());
}

void PresetListWindow::resetNames()
{
    // Goes through SetRowName, so rows before m_firstNamedRow keep their names.
    for (int row = m_firstNamedRow; row < m_rows.size(); ++row)
        SetRowName(row, QStringLiteral("Default"));
}

void PresetListWindow::showModalWith(const QString& labelText)
{
    lPresetSelect->setText(labelText);
    // Uses show rather than exec, so this returns at once; raise and activate bring the window to
    // the front.
    show();
    raise();
    activateWindow();
}

void PresetListWindow::bnCancelClick()
{
    close();
}

void PresetListWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base handler so the frame size is known. The whole frame, title bar included,
    // is centred on the primary screen's available area; without a primary screen the position is
    // left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
