#include "app/Application.h"
#include "app/Fcomoption.h"
#include "app/Fmain.h"
#include "app/MainPresets.h"
#include "app/Prompts.h"
#include "link/Serialports.h"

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
        fmMain.setComWindow(new TfmCom(fmMain, PresentSerialPorts()));
        // The progress, Preset Name, lock and preset list windows.
        PresetsOf(fmMain);
        fmMain.show();
        return app.exec();
    } catch (const std::exception& e) {
        app.showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        app.showException(QObject::tr("Unknown error"));
    }
    return 1;
}
