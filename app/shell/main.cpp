#include "app/common/Prompts.h"
#include "app/shell/Application.h"
#include "app/shell/EditorStart.h"
#include "app/shell/Fmain.h"
#include "app/shell/StartUpWarmUp.h"

#include <QSettings>
#include <exception>

int main(int argc, char** argv)
{
    StartUpWarmUp warmUp;
    Application app(argc, argv);
    warmUp.applicationMade();
    QtPrompts prompts;
    app.setPrompts(&prompts);
    try {
        // The user's last choices, kept in the platform's usual place for settings.
        QSettings settings(QStringLiteral("karaoke-dsp-editor"),
                           QStringLiteral("karaoke-dsp-editor"));
        // Every window is created once and reused for the whole run; the main window owns
        // the others, so closing it destroys them all.
        const EditorStart editor = StartEditor(prompts, settings);
        editor.window->show();
        const int result = app.exec();
        KeepEditorChoices(editor, settings);
        return result;
    } catch (const std::exception& e) {
        app.showException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        app.showException(QObject::tr("Unknown error"));
    }
    return 1;
}
