#include "app/common/Prompts.h"
#include "app/presets/MainPresets.h"
#include "app/presets/SettingsDialog.h"
#include "app/shell/Application.h"
#include "app/shell/Fcomoption.h"
#include "app/shell/Fmain.h"
#include "app/shell/StartUpWarmUp.h"
#include "app/shell/UserSettings.h"
#include "link/Serialports.h"

#include <QSettings>
#include <exception>

int main(int argc, char** argv)
{
    StartUpWarmUp warmUp;
    Application app(argc, argv);
    warmUp.applicationMade(TfmMain::designFont(QApplication::font("QMainWindow")));
    QtPrompts prompts;
    app.setPrompts(&prompts);
    try {
        // Every window is created once, in this order, and reused for the whole run; the
        // main window owns the others, so closing it destroys them all.
        TfmMain fmMain(prompts);
        auto* com = new TfmCom(fmMain, SerialPortRoots());
        fmMain.setComWindow(com);
        // The user's last choices, kept in the platform's usual place for settings.
        QSettings settings(QStringLiteral("karaoke-dsp-editor"),
                           QStringLiteral("karaoke-dsp-editor"));
        const RememberedChoices remembered = ReadChoices(settings);
        ApplyChoices(fmMain, com, remembered);
        ReadBackupChoice(settings, fmMain.presets().backups);
        const QString portAtStart = fmMain.selectedComPort();
        fmMain.show();
        const int result = app.exec();
        RememberedChoices now = CurrentChoices(fmMain);
        // An adapter unplugged before closing, or not plugged in this time, is still the
        // one wanted next time unless another port was chosen.
        now.port = PortNameToKeep(fmMain.selectedComPort(), remembered.port, portAtStart);
        WriteBackupChoice(settings, fmMain.presets().backups);
        WriteChoices(settings, now);
        return result;
    } catch (const std::exception& e) {
        app.showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        app.showException(QObject::tr("Unknown error"));
    }
    return 1;
}
