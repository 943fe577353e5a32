#pragma once

class QObject;
class QWidget;

/// Rewrites a control's shown texts (text, tool tip, group title, window title) in the
/// language chosen, where the text table holds them in the other one; any other text is left
/// as it is.
void ShowInLanguage(QObject* control, bool chinese);
/// ShowInLanguage() for a window and everything on it.
void ShowWindowInLanguage(QWidget* window, bool chinese);

/// Gives a small window of the main window built after start-up the texts of the language
/// the main window shows, as the switch gave those built before it.
void ShowInWindowLanguage(QWidget* small);

/// As ShowInWindowLanguage(), returning the window: for factories of windows built late.
template <typename T> T* InWindowLanguage(T* small)
{
    ShowInWindowLanguage(small);
    return small;
}
