/*
 * Reads and writes the remembered choices under fixed settings keys, takes them from the main
 * window and puts them back on it. ReadChoices falls back to no Chinese and both bars shown when a
 * key is missing, and WriteChoices leaves the stored position alone when none is known.
 * ApplyChoices changes each view choice through the window's own handler, and only where it
 * differs from what the window shows. It moves the window only to a point some screen shows, and
 * picks the port only when com lists it among the present ports.
 */
#include "app/UserSettings.h"

#include "app/Fcomoption.h"
#include "app/Fmain.h"
#include "app/RadioGroup.h"
#include "controls/Texts.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace {

const QString kPort = QStringLiteral("connection/port");
const QString kChinese = QStringLiteral("view/chinese");
const QString kStatusBar = QStringLiteral("view/statusBar");
const QString kToolBar = QStringLiteral("view/toolBar");
const QString kPosition = QStringLiteral("window/position");

bool OnSomeScreen(const QPoint& point)
{
    // Available geometry leaves out areas the system reserves, such as task bars, so a corner
    // hidden under one counts as off-screen.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(point))
            return true;
    return false;
}

} // namespace

RememberedChoices ReadChoices(QSettings& settings)
{
    RememberedChoices choices;
    choices.port = settings.value(kPort).toString();
    choices.chinese = settings.value(kChinese, false).toBool();
    choices.statusBar = settings.value(kStatusBar, true).toBool();
    choices.toolBar = settings.value(kToolBar, true).toBool();
    const QVariant position = settings.value(kPosition);
    // Only a stored value that converts to a point counts; otherwise hasPosition stays false and
    // position keeps its default.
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
    // Choices without a position keep the position already stored instead of erasing it.
    if (choices.hasPosition)
        settings.setValue(kPosition, choices.position);
    // Writes the settings to permanent storage now rather than whenever the settings object
    // decides.
    settings.sync();
}

RememberedChoices CurrentChoices(const TfmMain& window)
{
    RememberedChoices choices;
    choices.port = window.selectedComPort();
    choices.chinese = IsChineseLanguage();
    choices.statusBar = window.StatusBar1->isChecked();
    choices.toolBar = window.ToolBar1->isChecked();
    // The window always has a position, so every current choice carries one.
    choices.hasPosition = true;
    choices.position = window.pos();
    return choices;
}

void ApplyChoices(TfmMain& window, TfmCom* com, const RememberedChoices& choices)
{
    // Each handler is called only when the remembered state differs from the one shown, so the
    // handler is left to bring the window to the remembered choice.
    if (choices.chinese != IsChineseLanguage())
        window.LanguageClick();
    if (choices.statusBar != window.StatusBar1->isChecked())
        window.StatusBar1Click();
    if (choices.toolBar != window.ToolBar1->isChecked())
        window.ToolBar1Click();
    // A screen that was unplugged since must not leave the window out of sight.
    if (choices.hasPosition && OnSomeScreen(choices.position))
        window.move(choices.position);
    // With no port list or no remembered port, the port stays as the window chose it at start-up.
    if (!com || choices.port.isEmpty())
        return;
    const std::vector<std::string>& ports = com->ports();
    const auto found = std::find(ports.begin(), ports.end(), choices.port.toStdString());
    if (found == ports.end())
        return;
    // The item index is the port's position in com->ports(): a port found third gives index 2.
    com->rdCOM->setItemIndex(int(found - ports.begin()));
    window.setSelectedComPort(choices.port);
}
