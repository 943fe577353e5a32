/*
 * Replaces a file whole through QSaveFile and reports any failure as text; an empty text means the
 * new contents are in place.
 */
#include "app/common/WholeFile.h"

#include <QObject>
#include <QSaveFile>

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QObject::tr("not all of it could be written (disk full?)");
        // Drops the partial temporary copy, so the file at path keeps its old contents.
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
