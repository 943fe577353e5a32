/*
 * Loads the numbered text table from a resource once, parses it into a map, and answers lookups by
 * number. Chinese lookups are shifted up by kChineseTextOffset. A global flag selects the language
 * used by the one-argument LoadText, and SetChineseLanguage passes every change on to the
 * translator.
 */
#include "controls/Texts.h"

#include "controls/TextTranslator.h"

#include <QFile>
#include <QList>

// The resource lives in a static library; naming its initialiser here is what keeps the
// linker from dropping it.
static void initTextResource()
{
    Q_INIT_RESOURCE(texts);
}

namespace {

bool g_chinese = false;

const QHash<int, QString>& table()
{
    static const QHash<int, QString> texts = [] {
        initTextResource();
        QFile file(QStringLiteral(":/texts/table.tsv"));
        // A missing resource gives an empty table, and every lookup then returns an empty string.
        if (!file.open(QIODevice::ReadOnly))
            return QHash<int, QString>();
        return ParseTextTable(file.readAll());
    }();
    return texts;
}

} // namespace

QHash<int, QString> ParseTextTable(const QByteArray& utf8)
{
    QHash<int, QString> texts;
    const QList<QByteArray> lines = utf8.split('\n');
    // Each line is taken by value so the carriage return can be chopped off.
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const int tab = line.indexOf('\t');
        const int open = line.indexOf('"', tab + 1);
        const int close = line.lastIndexOf('"');
        if (tab <= 0 || open != tab + 1 || close <= open)
            continue;
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        if (ok)
            texts.insert(number, QString::fromUtf8(line.mid(open + 1, close - open - 1)));
    }
    return texts;
}

QString LoadTextNumber(int number)
{
    return table().value(number);
}

QString LoadText(int englishNumber, bool chinese)
{
    // English item 30001 read in Chinese looks up number 31001.
    return LoadTextNumber(chinese ? englishNumber + kChineseTextOffset : englishNumber);
}

QString LoadText(int englishNumber)
{
    return LoadText(englishNumber, g_chinese);
}

bool IsChineseLanguage()
{
    return g_chinese;
}

void SetChineseLanguage(bool chinese)
{
    g_chinese = chinese;
    UseChineseMessages(chinese);
}
