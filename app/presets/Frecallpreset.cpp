/*
 * Builds the Recall Preset list of every preset and hands a chosen row to the shared Preset Name
 * window in recall mode.
 */
#include "app/presets/Frecallpreset.h"

#include "app/common/PresetNames.h"
#include "app/presets/Fstorename.h"

#include <QLabel>

namespace {
QStringList initialRows()
{
    static const char* const factory[] = {"NORMAL", "EASY", "EXPERT", "THEATER"};
    QStringList rows;
    for (int n = 0; n < PresetNames::kPresetCount; ++n)
        rows << PresetNames::RowText(n, n < PresetNames::kFirstUser ? QLatin1String(factory[n])
                                                                    : QLatin1String("Default"));
    return rows;
}
} // namespace

TfmRecallPreset::TfmRecallPreset(TfmStoreName& nameWindow, QWidget* parent)
    : PresetListWindow(QStringLiteral("fmRecallPreset"), initialRows(), PresetNames::kFirstUser,
                       parent),
      m_nameWindow(nameWindow)
{
    lPresetSelect->setText(QStringLiteral("Recall Preset"));
}

void TfmRecallPreset::vledPresetNameSelectCell(int row)
{
    if (row < 1 || row > rowCount())
        return;
    // Rows are 1-based, so row 1 is preset 0, and this preset number becomes the name window's
    // slot.
    const int number = row - 1;
    m_nameWindow.present(this, shownName(number), number, TfmStoreName::Mode::Recall,
                         PresetNames::Label(number) + QStringLiteral(" : "));
}
