#pragma once

#include <QColor>

/// The colours that tell the PEQ bands apart: each band's number label in the band editor
/// carries the colour of the band's marker on the response graph.
namespace BandColors {

/// Colour of band index (0-based): red, yellow, fuchsia, aqua, lime, blue, sky blue,
/// purple, teal, maroon; later bands start the list again.
QColor background(int index);

/// Black or white, whichever contrasts more with the background by its relative luminance,
/// so that a band number stays readable on light and dark band colours alike.
QColor textOn(const QColor& background);

} // namespace BandColors
