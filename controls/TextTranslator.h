#pragma once

#include <QString>
#include <QTranslator>

/// First and last number of the English texts of messages, headers and windows outside the
/// caption table; their Chinese texts are kChineseTextOffset above, as for the captions.
constexpr int kFirstMessageNumber = 30201;
constexpr int kLastMessageNumber = 30999;

/// The Chinese text of an English text of the message range, as the program shows it
/// ("\n" in the table is a line break); the text itself when the table has none.
QString ChineseOfMessage(const QString& english);
/// The English text of a Chinese text of the message range; the text itself when the table
/// has none.
QString EnglishOfMessage(const QString& chinese);

/// Gives every text the program asks the toolkit to translate its Chinese form from the
/// text table, found by the English text; texts the table lacks stay English.
class TextTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

/// Installs the program's one TextTranslator while chinese is set and removes it otherwise,
/// so texts made from then on are in that language. Needs the application object.
void UseChineseMessages(bool chinese);
