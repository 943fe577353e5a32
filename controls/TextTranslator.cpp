/*
 * Builds, once, two lookup maps between the English and Chinese texts of the message numbers.
 * Callers use them directly, and the toolkit reaches them through TextTranslator's translate
 * calls. UseChineseMessages adds that translator to the application or removes it.
 */
#include "controls/TextTranslator.h"

#include "controls/Texts.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The table writes a line break as "\n", which a one-line entry cannot hold otherwise.
QString Unescaped(QString text)
{
    return text.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

struct MessagePairs
{
    QHash<QString, QString> chineseOf;
    QHash<QString, QString> englishOf;
};

const MessagePairs& pairs()
{
    // Filled on the first call and shared by every later call for the rest of the run.
    static const MessagePairs all = [] {
        MessagePairs p;
        for (int number = kFirstMessageNumber; number <= kLastMessageNumber; ++number) {
            const QString english = Unescaped(LoadText(number, false));
            const QString chinese = Unescaped(LoadText(number, true));
            // Pairs missing either side are left out, so those texts fall back to themselves in
            // both lookups.
            if (english.isEmpty() || chinese.isEmpty())
                continue;
            // The first entry of a text is the one kept, both ways.
            if (!p.chineseOf.contains(english))
                p.chineseOf.insert(english, chinese);
            if (!p.englishOf.contains(chinese))
                p.englishOf.insert(chinese, english);
        }
        return p;
    }();
    return all;
}

} // namespace

QString ChineseOfMessage(const QString& english)
{
    // value() with the input as default returns the text unchanged when the table has no pair.
    return pairs().chineseOf.value(english, english);
}

QString EnglishOfMessage(const QString& chinese)
{
    return pairs().englishOf.value(chinese, chinese);
}

QString TextTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    if (!sourceText)
        return QString();
    // Returns an empty string when the text is not in the table, which the toolkit treats as no
    // translation, so the English text stays.
    return pairs().chineseOf.value(QString::fromUtf8(sourceText));
}

void UseChineseMessages(bool chinese)
{
    if (!QCoreApplication::instance())
        return;
    // Created once and parented to the application, so it lives as long as the application does.
    static TextTranslator* translator = new TextTranslator(QCoreApplication::instance());
    static bool installed = false;
    // Repeating the current state does nothing.
    if (chinese == installed)
        return;
    // installed follows the real state: after a successful removeTranslator it becomes false.
    installed = chinese ? QCoreApplication::installTranslator(translator)
                        : !QCoreApplication::removeTranslator(translator);
}
