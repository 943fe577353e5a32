#pragma once

#include <vector>

class ParameterEditing;
class QWidget;

/// The steps of setting the main window from the model, in the order the refresh takes
/// them. Each moves the bound controls (whose handlers then write their own texts) and
/// writes the texts those handlers leave alone; a control of a page not built yet, or
/// destroyed since, is skipped, so the refresh always runs to its end. Given a page, a step
/// sets only the controls on it. They expect the updating flag to be raised, so that
/// nothing is stored or sent on the way.
namespace RefreshSteps {

/// The MIC page with its FBT level, the effect page and the effect output's bands.
void micInput(ParameterEditing& editing, const QWidget* page = nullptr);
/// The MUSIC page, except the key shift and the input select.
void musicInput(ParameterEditing& editing, const QWidget* page = nullptr);
/// Holds every subwoofer band of the model above 300 Hz at 300.8 Hz, before the editor is
/// set from them. Stored while updating, so nothing is sent; returns the bands it moved,
/// which the unit still holds as loaded.
std::vector<int> holdSubwooferBands(ParameterEditing& editing);
/// The Main, Center, Subwoofer and Aux outputs.
void outputs(ParameterEditing& editing, const QWidget* page = nullptr);
/// The input select, the key pipes and the mute panel (left alone for a page). Returns the
/// key shift the key buttons step from from now on.
int switches(ParameterEditing& editing, const QWidget* page = nullptr);
/// Sets one channel's PEQ editor from the model's bands and bypass bits.
void peqBands(ParameterEditing& editing, int channel);

/// Sets the controls and curves of a page built after the window from the model, as the
/// last refresh would have set them, without sending anything.
void page(ParameterEditing& editing, const QWidget* page);

} // namespace RefreshSteps
