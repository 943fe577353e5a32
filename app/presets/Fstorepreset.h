#pragma once

#include "app/presets/PresetList.h"

class TfmStoreName;

/// The Store Preset window: the sixteen user presets, a chosen row opens the Preset Name
/// window in store mode.
class TfmStorePreset : public PresetListWindow
{
    Q_OBJECT
public:
    TfmStorePreset(TfmStoreName& nameWindow, QWidget* parent = nullptr);

protected:
    void vledPresetNameSelectCell(int row) override;

private:
    TfmStoreName& m_nameWindow;
};
