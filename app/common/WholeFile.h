#pragma once

#include <QByteArray>
#include <QString>

/// Replaces the file at path with bytes, whole or not at all: unbuffered, so a short write
/// (a full disk) shows in the count written and the old file stays. Returns why it failed,
/// or an empty text.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
