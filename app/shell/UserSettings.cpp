/*
 * Carries the editor's remembered choices between QSettings and the main window. ReadChoices and
 * WriteChoices map RememberedChoices to fixed keys, and CurrentChoices collects them from the
 * window. ApplyChoices puts them back by calling the window's own toggle handlers only where its
 * state differs. Ports are kept by StablePortName and turned back into a present device by
 * DeviceOfPortName, then matched against the listed ports by path or by canonical node.
 */
#include "app/shell/UserSettings.h"

#include "app/common/Prompts.h"
#include "app/common/RadioGroup.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fcomoption.h"
#include "app/shell/Fmain.h"
#include "controls/Texts.h"

#include "controls/Flevel.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace {

// Asked without building the window: a run that never showed it did not leave it open.
bool LevelDisplayShown(const MainWidgets& widgets)
{
    return widgets.fmLevel.isBuilt() && widgets.fmLevel->isVisible();
}

// The slash places each key in a group of the settings, such as view.
const QString kPort = QStringLiteral("connection/port");
const QString kChinese = QStringLiteral("view/chinese");
const QString kStatusBar = QStringLiteral("view/statusBar");
const QString kToolBar = QStringLiteral("view/toolBar");
const QString kLevelDisplay = QStringLiteral("view/levelDisplay");
const QString kPosition = QStringLiteral("window/position");

bool OnSomeScreen(const QPoint& point)
{
    // availableGeometry leaves out panels and docks. Only the top-left corner is tested, so the
    // window can still lie partly off screen.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(point))
            return true;
    return false;
}

// Where device is in the listed ports, by its path or by another name of the same node.
int IndexOfPort(const std::vector<std::string>& ports, const QString& device)
{
    const QString canonical = QFileInfo(device).canonicalFilePath();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const QString port = QString::fromStdString(ports[i]);
        // canonicalFilePath is empty for a path that does not exist, and the empty check keeps two
        // missing paths from matching through their empty names.
        if (port == device ||
            (!canonical.isEmpty() && QFileInfo(port).canonicalFilePath() == canonical))
            return int(i);
    }
    return -1;
}

} // namespace

RememberedChoices ReadChoices(QSettings& settings)
{
    RememberedChoices choices;
    choices.port = settings.value(kPort).toString();
    // The defaults equal the struct's own, so a missing key leaves the start-up choice.
    choices.chinese = settings.value(kChinese, false).toBool();
    choices.statusBar = settings.value(kStatusBar, true).toBool();
    choices.toolBar = settings.value(kToolBar, true).toBool();
    choices.levelDisplay = settings.value(kLevelDisplay, false).toBool();
    for (FileKind kind : FileFolders::Kinds())
        choices.folders.setLast(kind, settings.value(FileFolders::Key(kind)).toString());
    const QVariant position = settings.value(kPosition);
    // A stored value that is not a point leaves hasPosition false, and the window stays where it
    // opened.
    choices.hasPosition = position.canConvert<QPoint>() && position.isValid();
    if (choices.hasPosition)
        choices.position = position.toPoint();
    return choices;
}

void WriteChoices(QSettings& settings, const RememberedChoices& choices)
{
    settings.setValue(kPort, choices.port);
    settings.setValue(kChinese, choices.chinese);
    settings.setValue(kStatusBar, choices.statusBar);
    settings.setValue(kToolBar, choices.toolBar);
    settings.setValue(kLevelDisplay, choices.levelDisplay);
    for (FileKind kind : FileFolders::Kinds())
        settings.setValue(FileFolders::Key(kind), choices.folders.last(kind));
    // Without a position, the stored one is left as it was, not removed.
    if (choices.hasPosition)
        settings.setValue(kPosition, choices.position);
    settings.sync();
}

RememberedChoices CurrentChoices(const TfmMain& window, const QString& byIdFolder)
{
    RememberedChoices choices;
    // The device node of a USB adapter depends on the order things were plugged in; its
    // stable name finds it again after a reboot or a replug.
    choices.port = StablePortName(window.selectedComPort(), byIdFolder);
    choices.chinese = IsChineseLanguage();
    choices.statusBar = window.widgets().StatusBar1->isChecked();
    choices.toolBar = window.widgets().ToolBar1->isChecked();
    choices.levelDisplay = LevelDisplayShown(window.widgets());
    choices.folders = window.prompts().folders();
    choices.hasPosition = true;
    choices.position = window.pos();
    return choices;
}

QString PortNameToKeep(const QString& chosen, const QString& remembered, const QString& atStart,
                       const QString& byIdFolder)
{
    const bool newChoice = chosen != atStart;
    if (newChoice || remembered.isEmpty())
        return StablePortName(chosen, byIdFolder);
    // A device path remembered by an older run moves up to the adapter's stable name.
    const QString device = DeviceOfPortName(remembered, byIdFolder);
    // An old path and the chosen one can name one node through different links, hence the
    // canonical comparison. The empty check keeps an unresolved name from matching.
    if (device == chosen || (!device.isEmpty() && QFileInfo(device).canonicalFilePath() ==
                                                      QFileInfo(chosen).canonicalFilePath()))
        return StablePortName(chosen, byIdFolder);
    // This is reached when the port was not changed and remembered does not resolve to chosen, so
    // a name for a device absent now is kept unchanged.
    return remembered;
}

void ApplyChoices(TfmMain& window, TfmCom* com, const RememberedChoices& choices,
                  const QString& byIdFolder)
{
    // Each handler flips its setting, so it runs only on a difference; running it every time would
    // undo a setting that already matches.
    if (choices.chinese != IsChineseLanguage())
        window.LanguageClick();
    if (choices.statusBar != window.widgets().StatusBar1->isChecked())
        window.StatusBar1Click();
    if (choices.toolBar != window.widgets().ToolBar1->isChecked())
        window.ToolBar1Click();
    // This only opens the window, so a remembered closed state leaves an open one alone.
    if (choices.levelDisplay && !LevelDisplayShown(window.widgets()))
        window.LevelDisplayClick();
    window.prompts().folders() = choices.folders;
    // A screen that was unplugged since must not leave the window out of sight.
    if (choices.hasPosition && OnSomeScreen(choices.position))
        window.move(choices.position);
    // Without the port form or a remembered port, the selection is left as it is.
    if (!com || choices.port.isEmpty())
        return;
    const std::vector<std::string>& ports = com->ports();
    const int found = IndexOfPort(ports, DeviceOfPortName(choices.port, byIdFolder));
    if (found < 0)
        return;
    // The list and the window's selection are set together so the two agree.
    com->rdCOM->setItemIndex(found);
    window.setSelectedComPort(QString::fromStdString(ports[std::size_t(found)]));
}
