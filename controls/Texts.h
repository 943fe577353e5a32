#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

/// First and last number of the English texts of the switchable captions.
constexpr int kFirstTextNumber = 30001;
constexpr int kLastTextNumber = 30123;
/// The Chinese text of an item is numbered this much above its English one.
constexpr int kChineseTextOffset = 1000;

/// Reads a text table: one "number<TAB>\"text\"" per line, '#' lines are comments. The text
/// is everything between the first and the last double quote, spaces included. Lines that
/// do not fit are skipped, so a damaged table loses entries but never the rest of the file.
QHash<int, QString> ParseTextTable(const QByteArray& utf8);

/// The text of that exact number from the program's resources; empty when there is none.
QString LoadTextNumber(int number);

/// The text of an item by its English number, in Chinese when chinese is set.
QString LoadText(int englishNumber, bool chinese);
/// The text of an item by its English number, in the language the program shows now.
QString LoadText(int englishNumber);

/// Whether the program shows its texts in Chinese; false at start, lasts for the run only.
bool IsChineseLanguage();
/// Switches the language flag, and with it the language of texts the program makes from
/// now on (see UseChineseMessages); captions follow only when the caption routine runs
/// again.
void SetChineseLanguage(bool chinese);
