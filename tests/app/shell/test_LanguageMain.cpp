// The caption language on the real main window: English at creation, the Language entry's
// round trip through Chinese, and Chinese texts that render and fit.
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "app/shell/LazyPages.h"
#include "app/support/FakePrompts.h"
#include "controls/AccessKeys.h"
#include "controls/Captions.h"
#include "controls/ClickPanel.h"
#include "controls/ControlCaption.h"
#include "controls/TextTranslator.h"
#include "controls/Texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QTabWidget>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LanguageMain : public ::testing::Test
{
protected:
    void SetUp() override { window = std::make_unique<TfmMain>(prompts); }
    void TearDown() override { SetChineseLanguage(false); }

    QObject* find(const char* name) { return window->findControl(QLatin1String(name)); }

    // The caption of every named component of the window, menus included.
    QMap<QString, QString> everyCaption() const
    {
        QMap<QString, QString> captions;
        for (const QObject* o : window->findChildren<QObject*>()) {
            if (!o->objectName().isEmpty())
                captions[o->objectName()] = CaptionOf(o);
        }
        return captions;
    }

    // Every listed control shows its table text; menu entries may add an access key.
    void expectTexts(bool chinese)
    {
        for (const CaptionItem& item : CaptionTable()) {
            const QString text = LoadText(item.number, chinese);
            for (const char* name : item.controls) {
                QObject* control = find(name);
                ASSERT_NE(control, nullptr) << name << " is not on the window";
                const bool menu = qobject_cast<QAction*>(control) || qobject_cast<QMenu*>(control);
                const QString caption = CaptionOf(control);
                EXPECT_EQ(menu ? StripAccessKeys(caption) : caption, text) << name;
            }
        }
    }

    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
};

TEST_F(LanguageMain, TheWindowStartsWithTheEnglishTexts)
{
    EXPECT_FALSE(IsChineseLanguage());
    expectTexts(false);
    EXPECT_EQ(CaptionOf(find("LockSetup")), QStringLiteral("&Operation Lock"));
    EXPECT_EQ(CaptionOf(find("Language")), QStringLiteral("C&hinese"));
    EXPECT_EQ(window->widgets().tsMic->objectName(), QStringLiteral("tsMic"));
    EXPECT_EQ(window->widgets().pcMenuTab->tabText(
                  window->widgets().pcMenuTab->indexOf(window->widgets().tsMic)),
              QStringLiteral("Mic"));
    // Shown as "Mic&Music": a group box draws "&&" as one ampersand.
    EXPECT_EQ(window->widgets().gbMicMusicMute->title(), QStringLiteral("Mic&&Music"));
    EXPECT_EQ(window->widgets().plInAMute->text(), QStringLiteral("Mute"));
    // Controls the table does not list keep their design captions.
    EXPECT_EQ(window->widgets().pcMenuTab->tabText(
                  window->widgets().pcMenuTab->indexOf(window->widgets().tsBlock)),
              QStringLiteral("Block"));
    EXPECT_EQ(CaptionOf(find("peqOut3Peq")), QStringLiteral(" PEQ "));
}

TEST_F(LanguageMain, ChineseThenEnglishRestoresEveryCaptionExactly)
{
    LazyPages::of(*window)->buildAll(); // every page's captions are compared
    const QMap<QString, QString> english = everyCaption();
    window->widgets().Language->trigger();
    EXPECT_TRUE(IsChineseLanguage());
    expectTexts(true);
    EXPECT_EQ(CaptionOf(find("Language")), QStringLiteral("&English"));
    EXPECT_EQ(window->widgets().plInAMute->text(), QString::fromUtf8("靜音"));
    EXPECT_EQ(CaptionOf(find("peqOut3Peq")), QStringLiteral(" PEQ "));

    window->widgets().Language->trigger();
    EXPECT_FALSE(IsChineseLanguage());
    const QMap<QString, QString> back = everyCaption();
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        EXPECT_EQ(back.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(back.size(), english.size());
}

// A window made after a switch to Chinese still starts in English.
TEST_F(LanguageMain, ANewWindowStartsInEnglishAfterASwitch)
{
    window->widgets().Language->trigger();
    ASSERT_TRUE(IsChineseLanguage());
    TfmMain second(prompts);
    EXPECT_FALSE(IsChineseLanguage());
    EXPECT_EQ(CaptionOf(second.findControl(QStringLiteral("Language"))),
              QStringLiteral("C&hinese"));
}

// Every Chinese text has a real glyph for each character in the window's font (with the
// fonts it falls back on): none would show as an empty box.
TEST_F(LanguageMain, EveryChineseTextHasAGlyphForEachCharacter)
{
    QList<int> numbers;
    for (int number = kFirstTextNumber; number <= kLastTextNumber; ++number)
        numbers << number;
    for (int number = kFirstMessageNumber; number <= kLastMessageNumber; ++number)
        numbers << number;
    for (int number : numbers) {
        const QString text = LoadText(number, true);
        if (text.isEmpty())
            continue;
        QTextLayout layout(text, window->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int missing = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes())
                missing += glyph == 0 ? 1 : 0;
        }
        EXPECT_EQ(missing, 0) << number << " " << text.toStdString();
    }
}

// The text a captioned control shows and the width it has for it; false for a control
// that shows no caption of its own.
bool shownText(const QWidget* control, QString& text, int& room, int& needed)
{
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        text = group->title();
        needed = group->fontMetrics().horizontalAdvance(text) + 16;
        room = group->width();
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
        needed = label->fontMetrics().horizontalAdvance(text);
        room = label->contentsRect().width();
    } else if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        text = check->text();
        needed = check->sizeHint().width();
        room = check->width();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
        needed = button->fontMetrics().horizontalAdvance(text) + 8;
        room = button->width();
    } else {
        return false;
    }
    return !text.isEmpty();
}

// In Chinese every caption on the channel pages and the preset strip is shown whole. With
// KDE_SCREENSHOT_DIR set, each page is also saved there as a picture (scripts/screenshots).
TEST_F(LanguageMain, ChinesePagesShowEveryCaptionWhole)
{
    window->widgets().Language->trigger();
    window->show();
    const QString shots = qEnvironmentVariable("KDE_SCREENSHOT_DIR");
    for (int i = 0; i < 7; ++i) {
        window->widgets().pcMenuTab->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* page = window->widgets().pcMenuTab->widget(i);
        QList<QWidget*> controls = page->findChildren<QWidget*>();
        controls += window->widgets().ipPanelPreset->findChildren<QWidget*>();
        for (const QWidget* c : controls) {
            QString text;
            int room = 0;
            int needed = 0;
            if (!c->isVisibleTo(window.get()) || c->objectName().isEmpty() ||
                !shownText(c, text, room, needed))
                continue;
            EXPECT_LE(needed, room)
                << c->objectName().toStdString() << " cuts \"" << text.toStdString() << '"';
        }
        if (!shots.isEmpty())
            window->grab().save(QDir(shots).filePath(
                QStringLiteral("%1zh-%2-%3.png")
                    .arg(window->devicePixelRatioF() > 1 ? QStringLiteral("hidpi-") : QString())
                    .arg(i + 1)
                    .arg(page->objectName())));
    }
}

} // namespace
