#pragma once

#include "app/shell/UserSettings.h"
#include "link/Serialports.h"

#include <QString>
#include <memory>

class Prompts;
class QSettings;
class TfmCom;
class TfmMain;

/// The editor as the program starts it, everything before its main window is shown: the
/// main window, its port window, and the choices remembered in settings put back.
struct EditorStart
{
    /// Owns the port window and every other window of the run.
    std::unique_ptr<TfmMain> window;
    TfmCom* com = nullptr;
    RememberedChoices remembered; ///< as read at start
    QString portAtStart;          ///< the port selected once the remembered one was put back
};

/// Makes the windows once, in the order they were always made, and puts back the choices
/// in settings; ports lists the serial ports present.
EditorStart StartEditor(Prompts& prompts, QSettings& settings,
                        const SerialPortRoots& ports = SerialPortRoots());

/// Keeps in settings the choices the window shows at the end of the run. An adapter unplugged
/// before closing, or not plugged in this time, is still the one wanted next time unless
/// another port was chosen.
void KeepEditorChoices(const EditorStart& editor, QSettings& settings);
