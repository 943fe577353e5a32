#pragma once

class QComboBox;

/// Width a list needs to show its widest item whole in its parent's font, with the frame
/// and drop-down arrow of the style around it.
int WidthForItems(const QComboBox* list);

/// Sets the list's font to its parent's, made just small enough (down to 6 points) for
/// its widest item to show whole in the list's text field at its present size. A fixed
/// column can be narrower than an item at the user's font size, and a cut-off word
/// ("High Shel") reads as another word.
void FitItemsIntoField(QComboBox* list);
