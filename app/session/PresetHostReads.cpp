// What a preset host without a unit to read from answers.
#include "app/session/PresetHost.h"

#include <QCoreApplication>
#include <QString>

QString PresetHost::readStoredPreset(int, StoredPresetDone done)
{
    if (done)
        done(false, PresetImage{},
             QCoreApplication::translate("PresetHost", "The unit's presets cannot be read here."));
    return QString();
}

QString PresetHost::listedName(int) const
{
    return QString();
}
