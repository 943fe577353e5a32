#pragma once

#include <QPoint>
#include <QString>

class QSettings;
class TfmCom;
class TfmMain;

/// What the editor remembers between runs. Nothing of it is needed to run: a missing or
/// unreadable setting keeps the editor's own start-up choice.
struct RememberedChoices
{
    QString port;         ///< the serial port last chosen (device path); empty: none
    bool chinese = false; ///< captions in Chinese
    bool statusBar = true;
    bool toolBar = true;
    bool hasPosition = false;
    QPoint position; ///< the main window's top-left corner
};

/// The choices kept in settings.
RememberedChoices ReadChoices(QSettings& settings);
/// Keeps choices in settings.
void WriteChoices(QSettings& settings, const RememberedChoices& choices);
/// The choices the window shows now.
RememberedChoices CurrentChoices(const TfmMain& window);
/// Puts remembered choices back: the language, the bars, the position (only where a screen
/// shows it) and the port, when it is present now (com lists the present ports).
void ApplyChoices(TfmMain& window, TfmCom* com, const RememberedChoices& choices);
