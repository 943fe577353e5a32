#pragma once

#include "app/presets/PresetList.h"

class TfmStoreName;

/// The Recall Preset window: all twenty presets, a chosen row opens the Preset Name window
/// in recall mode.
class TfmRecallPreset : public PresetListWindow
{
    Q_OBJECT
public:
    TfmRecallPreset(TfmStoreName& nameWindow, QWidget* parent = nullptr);

protected:
    void vledPresetNameSelectCell(int row) override;

private:
    TfmStoreName& m_nameWindow;
};
