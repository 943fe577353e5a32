#pragma once

#include <cstddef>

class ParameterEditing;

/// Typing a value into the box beside a slider or limit up-down.
namespace ValueEntry {

/// Makes every value box of the bound sliders and limit up-downs one the user can type a
/// value into, in the box's own units. Enter or leaving the box applies it: it is clamped to
/// the control's range, rounded to the nearest position the box can show, and the control is
/// moved there, so its own handler stores and sends it. Escape, and text that is no value,
/// bring back the shown text. Call with the first row not attached yet once the rows'
/// handlers are connected: at start, and again after each page built later.
void attach(ParameterEditing& editing, std::size_t firstRow = 0);

} // namespace ValueEntry
