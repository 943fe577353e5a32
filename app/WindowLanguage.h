#pragma once

class QWidget;

/// Gives a small window of the main window built after start-up the texts of the language
/// the main window shows, as the switch gave those built before it.
void ShowInWindowLanguage(QWidget* small);

/// As ShowInWindowLanguage(), returning the window: for factories of windows built late.
template <typename T> T* InWindowLanguage(T* small)
{
    ShowInWindowLanguage(small);
    return small;
}
