/*
 * Creates the main window and its port window, then puts back the remembered choices. At the end
 * of the run, KeepEditorChoices writes the window's present choices back. The port selected after
 * the restore is kept so that the saved port can be chosen against it.
 */
#include "app/shell/EditorStart.h"

#include "app/presets/MainPresets.h"
#include "app/presets/SettingsDialog.h"
#include "app/shell/Fcomoption.h"
#include "app/shell/Fmain.h"

#include <QSettings>

EditorStart StartEditor(Prompts& prompts, QSettings& settings, const SerialPortRoots& ports)
{
    EditorStart editor;
    editor.window = std::make_unique<TfmMain>(prompts);
    editor.com = new TfmCom(*editor.window, ports);
    editor.window->setComWindow(editor.com);
    editor.remembered = ReadChoices(settings);
    // This runs after the port window exists, and that window's constructor has already selected
    // the preferred port, so a remembered choice overrides it.
    ApplyChoices(*editor.window, editor.com, editor.remembered);
    ReadBackupChoice(settings, editor.window->presets().backups);
    editor.portAtStart = editor.window->selectedComPort();
    return editor;
}

void KeepEditorChoices(const EditorStart& editor, QSettings& settings)
{
    TfmMain& window = *editor.window;
    RememberedChoices now = CurrentChoices(window);
    now.port = PortNameToKeep(window.selectedComPort(), editor.remembered.port, editor.portAtStart);
    WriteBackupChoice(settings, window.presets().backups);
    WriteChoices(settings, now);
}
