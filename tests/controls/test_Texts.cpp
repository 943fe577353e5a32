// The numbered text table: its file format, the texts the program carries, the language
// flag, and that the Chinese texts have glyphs in the installed fonts.

#include "controls/Captions.h"
#include "controls/Texts.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

TEST(TextTable, ParsesNumberedQuotedLinesAndSkipsTheRest)
{
    // Only five entries should survive. 30054's CRLF ending must not reach its text. The line with
    // no quotes, the one with a space for the tab, the one with a letter before the number, the
    // unterminated quote, the comment and the blank line are all dropped.
    const QByteArray file = "# comment\n"
                            "30001\t\"File\"\n"
                            "30054\t\"   Limit\"\r\n"
                            "31016\t\"\xE8\xA9\xB1\xE7\xAD\x92 \"\n"
                            "30002\t\"say \"hi\"\"\n"
                            "30003\tno quotes\n"
                            "30004 \"space not tab\"\n"
                            "x30005\t\"bad number\"\n"
                            "30006\t\"unterminated\n"
                            "\n"
                            "30007\t\"\"";
    const QHash<int, QString> texts = ParseTextTable(file);
    EXPECT_EQ(texts.size(), 5);
    EXPECT_EQ(texts.value(30001), QStringLiteral("File"));
    EXPECT_EQ(texts.value(30054), QStringLiteral("   Limit"));
    EXPECT_EQ(texts.value(31016), QString::fromUtf8("話筒 "));
    // The inner quotes are kept, so the text ends at the line's final quote rather than at the
    // first closing one.
    EXPECT_EQ(texts.value(30002), QStringLiteral("say \"hi\""));
    EXPECT_TRUE(texts.contains(30007));
    EXPECT_TRUE(texts.value(30007).isEmpty());
}

TEST(TextTable, EveryListedNumberHasBothLanguages)
{
    // Every caption number must lie in the table's range and have a non-empty text in both
    // languages.
    for (const CaptionItem& item : CaptionTable()) {
        EXPECT_GE(item.number, kFirstTextNumber);
        EXPECT_LE(item.number, kLastTextNumber);
        EXPECT_FALSE(LoadText(item.number, false).isEmpty()) << item.number;
        EXPECT_FALSE(LoadText(item.number, true).isEmpty()) << item.number;
    }
}

struct TextCase
{
    int number;
    const char* english;
    const char* chinese;
};

TEST(TextTable, TextsAreKeptExactly)
{
    const TextCase cases[] = {
        {30001, "File", "文件"},
        {30013, "Chinese", "English"},
        {30016, "Mic", "話筒處理 "},
        {30026, "Preset Number", "  預 設 代 碼"},
        {30028, "Mic&&Music", "話筒&&音樂"},
        {30054, "   Limit", " 限制器"},
        {30067, " Left", "   左"},
        {30123, "Sync", "同步"},
        {30034, "", ""}, // a number no control shows
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(LoadText(c.number, false), QString::fromUtf8(c.english)) << c.number;
        EXPECT_EQ(LoadText(c.number, true), QString::fromUtf8(c.chinese)) << c.number;
        // Adding kChineseTextOffset to a number reaches the Chinese entry directly, without the
        // language flag.
        EXPECT_EQ(LoadTextNumber(c.number + kChineseTextOffset), QString::fromUtf8(c.chinese));
    }
    EXPECT_TRUE(LoadTextNumber(0).isEmpty());
}

TEST(TextTable, TheLanguageFlagPicksTheText)
{
    // The flag is global. This test sets it and puts it back, so later tests still see English.
    ASSERT_FALSE(IsChineseLanguage());
    EXPECT_EQ(LoadText(30014), QStringLiteral("Help"));
    SetChineseLanguage(true);
    EXPECT_EQ(LoadText(30014), QString::fromUtf8("幫助"));
    SetChineseLanguage(false);
    EXPECT_EQ(LoadText(30014), QStringLiteral("Help"));
}

// A missing glyph is drawn as a box: glyph index 0 of whatever font the layout fell back to.
TEST(TextTable, ChineseTextsHaveGlyphsInTheInstalledFonts)
{
    QString all;
    for (const CaptionItem& item : CaptionTable())
        all += LoadText(item.number, true);
    // All Chinese captions are laid out as one line in the default font. glyphRuns splits them by
    // the font actually used, so fallback fonts are checked too.
    QTextLayout layout(all, QFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            EXPECT_NE(index, 0u) << run.rawFont().familyName().toStdString();
            ++glyphs;
        }
    }
    // More than 300 glyphs shows the texts really loaded, so an empty table cannot pass unnoticed.
    EXPECT_GT(glyphs, 300);
}

} // namespace
