#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

/// The access key a caption marks with a single '&', in upper case; a null QChar when the
/// caption has none ("&&" is a literal ampersand, not a mark).
QChar AccessKeyOf(const QString& caption);

/// The caption as a menu shows it: access-key marks removed, "&&" shown as "&".
QString StripAccessKeys(const QString& caption);

/// The captions of one menu with access keys given to those whose assign flag is set and
/// that have none yet: each takes the first ASCII letter or digit of its text that no other
/// caption of the menu uses as its key, in menu order. Captions that are not assigned keep
/// their text and reserve their key. A caption without a free letter stays without a key.
QStringList WithAccessKeys(const QStringList& captions, const QVector<bool>& assign);
