/*
 * Keeps the folder last used for each kind of file, chooses where dialogs start, and builds file
 * names to offer when saving. startFolder checks that the remembered folder still exists and falls
 * back to Documents, which itself falls back to the home folder. remember stores the folder of a
 * chosen path, so a cancelled dialog keeps the old one. SafeFileName cleans the name and the
 * detail by the same rules before joining them.
 */
#include "app/common/FileFolders.h"

#include "app/common/PresetNames.h"
#include "model/Lunitcontrol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QStandardPaths>

namespace {

bool IsUnsafe(QChar c)
{
    static const QString kUnsafe = QStringLiteral("/\\:*?\"<>|");
    // Code points below 0x20 and 0x7f are control characters; the listed ones are path separators,
    // the drive colon, wildcards, the quote and redirection signs.
    return c.unicode() < 0x20 || c.unicode() == 0x7f || kUnsafe.contains(c);
}

QString MadeSafe(const QString& text)
{
    // Trimming first means leading spaces cannot shield a leading dot: " .cfg" becomes ".cfg" and
    // then "_cfg".
    QString safe = text.trimmed();
    for (QChar& c : safe)
        if (IsUnsafe(c))
            c = u'_';
    // A leading dot would hide the file.
    for (QChar& c : safe) {
        // Every dot before the first other character is replaced: "..x" gives "__x", while a dot
        // later in the name stays.
        if (c != u'.')
            break;
        c = u'_';
    }
    return safe;
}

} // namespace

const std::vector<FileKind>& FileFolders::Kinds()
{
    // The order of this list is the fixed order Kinds() promises.
    static const std::vector<FileKind> kinds = {FileKind::Presets, FileKind::Units,
                                                FileKind::Filters, FileKind::Curves,
                                                FileKind::Reports, FileKind::Traces};
    return kinds;
}

QString FileFolders::Key(FileKind kind)
{
    switch (kind) {
    case FileKind::Presets:
        return QStringLiteral("folders/presets");
    case FileKind::Units:
        return QStringLiteral("folders/units");
    case FileKind::Filters:
        return QStringLiteral("folders/filters");
    case FileKind::Curves:
        return QStringLiteral("folders/curves");
    case FileKind::Reports:
        return QStringLiteral("folders/reports");
    case FileKind::Traces:
        return QStringLiteral("folders/traces");
    }
    // Reached only for a value outside the enumeration, which gets an empty key.
    return QString();
}

QString FileFolders::Documents()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is unknown or not a folder falls back to the home folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString FileFolders::last(FileKind kind) const
{
    const auto it = m_last.find(kind);
    return it == m_last.end() ? QString() : it->second;
}

void FileFolders::setLast(FileKind kind, const QString& folder)
{
    // An empty folder is erased rather than stored, so last() reads empty either way and
    // operator== treats both alike.
    if (folder.isEmpty())
        m_last.erase(kind);
    else
        m_last[kind] = folder;
}

void FileFolders::remember(FileKind kind, const QString& chosenFile)
{
    // A cancelled dialog returns an empty path and keeps the folder already remembered.
    if (!chosenFile.isEmpty())
        setLast(kind, QFileInfo(chosenFile).absolutePath());
}

QString FileFolders::startFolder(FileKind kind) const
{
    // A folder on a stick that is unplugged now, or deleted since: start afresh.
    const QString folder = last(kind);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : Documents();
}

QString SafeFileName(const QString& name, const QString& extension, const QString& detail)
{
    QString base = MadeSafe(name);
    // A name that trims to nothing gives the translated "preset": with detail "Main" and extension
    // "ucf" that is "preset - Main.ucf".
    if (base.isEmpty())
        base = QObject::tr("preset");
    const QString more = MadeSafe(detail);
    if (!more.isEmpty())
        base += QStringLiteral(" - ") + more;
    return base + QLatin1Char('.') + extension;
}

QString PresetFileName(const LUnitControl& model, const QString& extension, const QString& detail)
{
    // The model's name bytes are read as Latin-1 and put in the shown form, so the file name
    // matches what the lists show.
    const std::string name = model.name();
    return SafeFileName(
        PresetNames::Shown(QString::fromLatin1(name.data(), qsizetype(name.size()))), extension,
        detail);
}

void MakeProgramFolderCurrent()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}
