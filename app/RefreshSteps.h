#pragma once

#include <vector>

class TfmMain;

/// The steps of setting the main window from the model, in the order the refresh takes
/// them. Each moves controls (whose handlers then write their own texts), writes the texts
/// those handlers leave alone, and skips a control that is missing. They expect the
/// window's updating flag to be raised, so that nothing is stored or sent on the way.
namespace RefreshSteps {

/// The preset strip: number and name of the active preset.
void presetStrip(TfmMain& window, int presetNumber);
/// The MIC page with its FBT level, the effect page and the effect output's bands.
void micInput(TfmMain& window);
/// The MUSIC page, except the key shift and the input select.
void musicInput(TfmMain& window);
/// Holds every subwoofer band of the model above 300 Hz at 300.8 Hz, before the editor is
/// set from them. Stored while updating, so nothing is sent; returns the bands it moved,
/// which the unit still holds as loaded.
std::vector<int> holdSubwooferBands(TfmMain& window);
/// The Main, Center, Subwoofer and Aux outputs.
void outputs(TfmMain& window);
/// The input select, the key pipes and the mute panel. Returns the key shift the key
/// buttons step from from now on.
int switches(TfmMain& window);
/// Sets one channel's PEQ editor from the model's bands and bypass bits.
void peqBands(TfmMain& window, int channel);
/// Recomputes every response curve from the PEQ editors and the model's filters.
void graphs(TfmMain& window);

} // namespace RefreshSteps
