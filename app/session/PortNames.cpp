#include "app/session/PortNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Two names of the same device node, however many links lie between them.
bool SameDevice(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

bool IsIn(const QString& name, const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(name).absolutePath() == QDir(folder).absolutePath();
}

} // namespace

QString StablePortName(const QString& device, const QString& byIdFolder)
{
    if (device.isEmpty() || byIdFolder.isEmpty())
        return device;
    // Sorted, so that an adapter with several links (one per interface) is always
    // remembered by the same one.
    const QFileInfoList links =
        QDir(byIdFolder)
            .entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& link : links)
        if (link.isSymLink() && SameDevice(link.absoluteFilePath(), device))
            return link.absoluteFilePath();
    return device;
}

QString DeviceOfPortName(const QString& name, const QString& byIdFolder)
{
    if (!IsIn(name, byIdFolder))
        return name;
    // A link left behind by an adapter that is gone leads nowhere.
    return QFileInfo(name).canonicalFilePath();
}
