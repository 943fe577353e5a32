#pragma once

#include <vector>

class ParameterEditing;

/// The steps of setting the main window from the model, in the order the refresh takes
/// them. Each moves the bound controls (whose handlers then write their own texts) and
/// writes the texts those handlers leave alone; a control destroyed since the pages were
/// built is skipped, so the refresh always runs to its end. They expect the updating flag
/// to be raised, so that nothing is stored or sent on the way.
namespace RefreshSteps {

/// The MIC page with its FBT level, the effect page and the effect output's bands.
void micInput(ParameterEditing& editing);
/// The MUSIC page, except the key shift and the input select.
void musicInput(ParameterEditing& editing);
/// Holds every subwoofer band of the model above 300 Hz at 300.8 Hz, before the editor is
/// set from them. Stored while updating, so nothing is sent; returns the bands it moved,
/// which the unit still holds as loaded.
std::vector<int> holdSubwooferBands(ParameterEditing& editing);
/// The Main, Center, Subwoofer and Aux outputs.
void outputs(ParameterEditing& editing);
/// The input select, the key pipes and the mute panel. Returns the key shift the key
/// buttons step from from now on.
int switches(ParameterEditing& editing);
/// Sets one channel's PEQ editor from the model's bands and bypass bits.
void peqBands(ParameterEditing& editing, int channel);

} // namespace RefreshSteps
