#pragma once

#include "app/common/FileFolders.h"
#include "app/session/PortNames.h"

#include <QPoint>
#include <QString>

class QSettings;
class TfmCom;
class TfmMain;

/// What the editor remembers between runs. Nothing of it is needed to run: a missing or
/// unreadable setting keeps the editor's own start-up choice.
struct RememberedChoices
{
    /// The serial port last chosen: its stable by-id name where the system gives it one,
    /// otherwise its device path; empty: none.
    QString port;
    bool chinese = false; ///< captions in Chinese
    bool statusBar = true;
    bool toolBar = true;
    bool levelDisplay = false; ///< the Level Display window was open
    FileFolders folders;       ///< the folder last used for each kind of file
    bool hasPosition = false;
    QPoint position; ///< the main window's top-left corner
};

/// The choices kept in settings.
RememberedChoices ReadChoices(QSettings& settings);
/// Keeps choices in settings.
void WriteChoices(QSettings& settings, const RememberedChoices& choices);
/// The choices the window shows now; the port by its stable name in byIdFolder, if it has one.
RememberedChoices CurrentChoices(const TfmMain& window,
                                 const QString& byIdFolder = kSerialByIdFolder);
/// The name to keep for the port selected at exit (chosen). remembered is the name read at
/// start-up and atStart the port selected once it was put back. Without a new choice in this
/// run the remembered name stays, also while its adapter is unplugged or when it was not
/// there at start; a new choice is kept by its stable name in byIdFolder, if it has one.
QString PortNameToKeep(const QString& chosen, const QString& remembered, const QString& atStart,
                       const QString& byIdFolder = kSerialByIdFolder);
/// Puts remembered choices back: the language, the bars, the Level Display window, the
/// folders the file dialogs open in,
/// position (only where a screen shows it) and the port, when it is present now (com lists
/// the present ports; a stable name is followed through byIdFolder to the device it has now).
void ApplyChoices(TfmMain& window, TfmCom* com, const RememberedChoices& choices,
                  const QString& byIdFolder = kSerialByIdFolder);
