#include "app/Application.h"
#include "app/Fcomoption.h"
#include "app/Fmain.h"
#include "app/MainPresets.h"
#include "app/Prompts.h"
#include "app/SettingsDialog.h"
#include "app/UserSettings.h"
#include "link/Serialports.h"

#include <QSettings>
#include <exception>

int main(int argc, char** argv)
{
    Application app(argc, argv);
    QtPrompts prompts;
    app.setPrompts(&prompts);
    try {
        // Every window is created once, in this order, and reused for the whole run; the
        // main window owns the others, so closing it destroys them all.
        TfmMain fmMain(prompts);
        auto* com = new TfmCom(fmMain, SerialPortRoots());
        fmMain.setComWindow(com);
        // The progress, Preset Name, lock and preset list windows.
        PresetsOf(fmMain);
        // The user's last choices, kept in the platform's usual place for settings.
        QSettings settings(QStringLiteral("karaoke-dsp-editor"),
                           QStringLiteral("karaoke-dsp-editor"));
        ApplyChoices(fmMain, com, ReadChoices(settings));
        ReadBackupChoice(settings, PresetsOf(fmMain).backups);
        fmMain.show();
        const int result = app.exec();
        WriteBackupChoice(settings, PresetsOf(fmMain).backups);
        WriteChoices(settings, CurrentChoices(fmMain));
        return result;
    } catch (const std::exception& e) {
        app.showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        app.showException(QObject::tr("Unknown error"));
    }
    return 1;
}
