/*
 * Builds the Store Preset list of the user presets only and hands a chosen row to the shared
 * Preset Name window in store mode.
 */
#include "app/presets/Fstorepreset.h"

#include "app/common/PresetNames.h"
#include "app/presets/Fstorename.h"

#include <QLabel>

namespace {
QStringList initialRows()
{
    QStringList rows;
    for (int i = 0; i < PresetNames::kUserCount; ++i)
        rows << PresetNames::RowText(i + PresetNames::kFirstUser, QStringLiteral("Default"));
    return rows;
}
} // namespace

TfmStorePreset::TfmStorePreset(TfmStoreName& nameWindow, QWidget* parent)
    : PresetListWindow(QStringLiteral("fmStorePreset"), initialRows(), 0, parent),
      m_nameWindow(nameWindow)
{
    lPresetSelect->setText(QStringLiteral("Store Preset"));
}

void TfmStorePreset::vledPresetNameSelectCell(int row)
{
    if (row < 1 || row > rowCount())
        return;
    // The slot is the user preset index counted from 0. Adding kFirstUser gives the preset number
    // used in the row text and the title.
    const int index = row - 1;
    m_nameWindow.present(this, shownName(index), index, TfmStoreName::Mode::Store,
                         PresetNames::Label(index + PresetNames::kFirstUser) +
                             QStringLiteral(" : "));
}
