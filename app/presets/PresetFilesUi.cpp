/*
 * Puts dialogs and messages around the PresetFiles code. Each entry point asks for a path through
 * Prompts and converts it to a local 8-bit path for the file code. It then passes the result
 * through report, which shows the translated failure message and tells the caller whether to go
 * on. Saving also goes through mayReplace, because the file code may write under a name the dialog
 * never checked. Reading a preset file changes the model only after the read has succeeded.
 */
#include "app/presets/PresetFilesUi.h"

#include "app/common/FileFolders.h"
#include "app/common/Prompts.h"
#include "app/presets/PresetOps.h"
#include "app/session/PresetHost.h"
#include "model/Lunitcontrol.h"
#include "model/Presetfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kPresetFilter = QStringLiteral("*.prs");
const QString kUnitFilter = QStringLiteral("*.unt");

QString SaveCaption()
{
    return QObject::tr("Save As");
}

// Converts to the platform's local file-name encoding, the form the std::string file code takes;
// QFile::decodeName turns such paths back.
std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Shows the message of a failed file operation, with its reason on a second line; returns
// whether it succeeded.
bool report(PresetHost& host, PresetFiles::Result result, const std::string& reason = {})
{
    // An empty text means there is nothing to show, so a success passes silently and only an Ok
    // result returns true.
    const QString text = ShownFileMessage(result, reason);
    if (!text.isEmpty())
        host.prompts().information(host.mainWindow(), QString(), text);
    return result == PresetFiles::Result::Ok;
}

// The dialog asked before overwriting the name that was typed, but the file written has
// the extension made ext: when that is another file and it exists, ask about it too.
bool mayReplace(PresetHost& host, const QString& typed, const char* ext)
{
    const std::string written = PresetFiles::WithExtension(localPath(typed), ext);
    // When the typed name already carries the extension, as "live.prs", the dialog has asked about
    // this very file. For "live" the file written is "live.prs", which the dialog never checked.
    if (written.empty() || written == localPath(typed))
        return true;
    const QFileInfo target(QFile::decodeName(QByteArray::fromStdString(written)));
    // exists() is false for a symbolic link whose target is gone, so isSymLink keeps such a link
    // from being replaced without a question.
    if (!target.exists() && !target.isSymLink())
        return true;
    return host.prompts().confirm(
        host.mainWindow(), SaveCaption(),
        QObject::tr("%1 already exists.\nDo you want to replace it?").arg(target.fileName()));
}

} // namespace

QString ShownFileMessage(PresetFiles::Result result, const std::string& reason)
{
    // The file code keeps to English; its fixed messages are put in the chosen language here.
    const char* message = PresetFiles::MessageText(result);
    // MessageText gives an empty text for a result that has no message, and that becomes the empty
    // QString report treats as nothing to show.
    if (!*message)
        return QString();
    QString text = QCoreApplication::translate("PresetFiles", message);
    if (!reason.empty())
        text += QLatin1Char('\n') + QString::fromLocal8Bit(reason);
    return text;
}

void OpenPresetFile(PresetHost& host)
{
    const QString path = host.prompts().openFile(host.mainWindow(), FileKind::Presets,
                                                 QObject::tr("Open"), kPresetFilter);
    if (path.isEmpty())
        return;
    PresetFileImage image{};
    std::string reason;
    // The model takes the image only after the read reported Ok, so a refused file leaves the
    // shown settings untouched.
    if (!report(host, PresetFiles::ReadPresetFile(localPath(path), image, &reason), reason))
        return;
    host.model().ApplyPresetFileImage(image);
    host.refreshFromModel();
}

bool SavePresetFile(PresetHost& host)
{
    // The image is packed before the dialog opens, so the file holds the preset as it was shown
    // when Save was chosen.
    const PresetFileImage image = host.model().PackPresetFileImage();
    const QString path = host.prompts().saveFile(
        host.mainWindow(), FileKind::Presets, SaveCaption(), kPresetFilter, QStringLiteral("prs"),
        PresetFileName(host.model(), QStringLiteral("prs")));
    bool saved = false;
    if (!path.isEmpty() && mayReplace(host, path, ".prs"))
        saved = report(host, PresetFiles::WritePresetFile(localPath(path), image));
    // Runs after every outcome of the dialog: saved, refused or cancelled.
    MakeProgramFolderCurrent();
    return saved;
}

PresetFiles::Result WriteUnitFile(PresetHost& host, QString* written)
{
    const QString path = host.prompts().saveFile(host.mainWindow(), FileKind::Units, SaveCaption(),
                                                 kUnitFilter, QStringLiteral("unt"));
    if (path.isEmpty() || !mayReplace(host, path, ".unt"))
        return PresetFiles::Result::Cancelled;
    const PresetFiles::Result result = host.model().WriteUnitFile(localPath(path));
    report(host, result);
    // written receives the name with ".unt" applied, the file actually created, rather than the
    // name typed.
    if (result == PresetFiles::Result::Ok && written)
        *written = QFile::decodeName(
            QByteArray::fromStdString(PresetFiles::WithExtension(localPath(path), ".unt")));
    return result;
}

bool ReadUnitFile(PresetHost& host, PresetBank& bank, QString* chosen)
{
    // Tells the user, then returns false because NotConnected is not Ok.
    if (!host.hasLink())
        return report(host, PresetFiles::Result::NotConnected);
    const QString path = host.prompts().openFile(host.mainWindow(), FileKind::Units,
                                                 QObject::tr("Open"), kUnitFilter);
    if (path.isEmpty())
        return false;
    // The path is handed back before the read, so the caller has it even when the file is then
    // refused.
    if (chosen)
        *chosen = path;
    std::string reason;
    return report(host, PresetFiles::ReadUnitFile(localPath(path), bank, &reason), reason);
}
