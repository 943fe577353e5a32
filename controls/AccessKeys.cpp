/*
 * Reads and assigns '&' access-key marks in menu captions. AccessKeyOf and StripAccessKeys walk a
 * caption so that "&&" counts as one literal ampersand. WithAccessKeys first collects every key
 * already marked in the menu, then gives each assigned caption without a key the first free
 * candidate character.
 */
#include "controls/AccessKeys.h"

#include <QSet>

namespace {

bool isKeyCandidate(QChar c)
{
    // Only ASCII letters and digits qualify, so an accented or CJK character is never marked.
    return c.unicode() < 128 && c.isLetterOrNumber();
}

} // namespace

QChar AccessKeyOf(const QString& caption)
{
    // The bound i + 1 < size means a trailing lone '&' has nothing to mark and yields no key.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i; // skip the literal ampersand
    }
    return QChar();
}

QString StripAccessKeys(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&x" shows x, "&&" shows one '&'
        shown += caption[i];
    }
    return shown;
}

QStringList WithAccessKeys(const QStringList& captions, const QVector<bool>& assign)
{
    QSet<QChar> used;
    for (const QString& caption : captions) {
        const QChar key = AccessKeyOf(caption);
        if (!key.isNull())
            used.insert(key);
    }
    QStringList keyed = captions;
    // Extra flags or extra captions are ignored, so a caption with no flag is treated as not
    // assigned.
    for (int n = 0; n < keyed.size() && n < assign.size(); ++n) {
        QString& caption = keyed[n];
        if (!assign[n] || !AccessKeyOf(caption).isNull())
            continue;
        for (int i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&')) {
                ++i; // only "&&" gets here: both characters are the literal ampersand
                continue;
            }
            // Keys are compared upper-cased. For example, with "Copy" already holding C, "Close"
            // skips 'C', takes 'l' and becomes "C&lose".
            if (isKeyCandidate(caption[i]) && !used.contains(caption[i].toUpper())) {
                used.insert(caption[i].toUpper());
                caption.insert(i, QLatin1Char('&'));
                break;
            }
        }
    }
    return keyed;
}
