#pragma once

#include "app/editing/EditingBindings.h"

/// What each parameter does to the model: the page builders make their binding rows here,
/// so that adding a parameter means one case below and one call where its control is built.
namespace EditingRows {

/// The row of a parameter shown by control (a track bar, up-down, check box or radio
/// group) with its value box and the box's text of a position; box and text may be null
/// where the parameter shows no text.
Binding make(Param param, int channel, QWidget* control, QWidget* box = nullptr,
             PositionText text = {});

} // namespace EditingRows
