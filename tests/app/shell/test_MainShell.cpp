/*
 * Checks the main window as it stands right after construction: the menu bar and its items with
 * their captions, checks and hidden entries, the toolbar buttons, the page tabs, the status bar
 * panels and preset strip, the hidden debug log, the timers, the window size and starting editing
 * state, and that Exit closes the window. Each test builds its own TfmMain in SetUp on a
 * FakePrompts, so showing, clicking or closing in one test cannot affect another. The FakePrompts
 * records any message boxes, which the Exit test uses to prove that nothing was asked.
 */
#include "app/editing/ParameterEditing.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "app/support/FakePrompts.h"
#include "controls/ClickPanel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MainShell : public ::testing::Test
{
protected:
    // A fresh window per test means tab, timer and visibility state always start from
    // construction.
    void SetUp() override { window = std::make_unique<TfmMain>(prompts); }

    // Each menu as "Name" per item, "-" per separator, a trailing "!" when hidden,
    // a trailing "*" when checked.
    QStringList describe(const QMenu* menu) const
    {
        QStringList items;
        for (const QAction* a : menu->actions()) {
            // A separator has no useful name, so it is written as "-", which can still carry "!"
            // when hidden.
            QString d = a->isSeparator() ? QStringLiteral("-") : a->objectName();
            // The "*" is appended before the "!", so an item that is both checked and hidden reads
            // "Name*!".
            if (a->isChecked())
                d += QLatin1Char('*');
            if (!a->isVisible())
                d += QLatin1Char('!');
            items << d;
        }
        return items;
    }

    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
};

TEST_F(MainShell, MenusHoldEveryItemInOrderWithSeparatorsChecksAndHiddenItems)
{
    const QMenuBar* bar = window->menuBar();
    QStringList titles;
    for (const QAction* a : bar->actions())
        titles << a->menu()->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(
        titles.join(QLatin1Char(',')),
        QStringLiteral("File=&File,Edit=&Edit,View=&View,Unit=&Unit,Action=&Tools,Help=&Help"));

    EXPECT_EQ(
        describe(window->widgets().File).join(QLatin1Char(',')),
        QStringLiteral("Open,Save,-,ImportFilters,ExportFilters,CopyPeq,ExportCurve,ExportReport,"
                       "-,Upload,Download,RestoreBackup,-,"
                       "FactoryDefault!,-,Exit"));
    EXPECT_EQ(describe(window->widgets().View).join(QLatin1Char(',')),
              QStringLiteral("StatusBar1*,ToolBar1*,-,LevelDisplay"));
    EXPECT_EQ(describe(window->widgets().Unit).join(QLatin1Char(',')),
              QStringLiteral("ConnectItem,-,RecallItem,StoreItem,-,LockItem"));
    EXPECT_EQ(describe(window->widgets().Action).join(QLatin1Char(',')),
              QStringLiteral("COMSetup,-,LockSetup,SettingsItem,CompareItem,-,Language"));
    // The separators around Phaser1 and Reverb1 are hidden as well, so nothing shows after
    // SaveTrace.
    EXPECT_EQ(describe(window->widgets().Help).join(QLatin1Char(',')),
              QStringLiteral("About1,-,SaveTrace,-!,Phaser1!,-!,Reverb1!"));

    // The captions of the English text table, applied at creation, with access keys.
    const std::pair<const char*, const char*> captions[] = {
        {"Open", "&Open"},
        {"Save", "&Save"},
        {"Upload", "&Upload"},
        {"Download", "&Download"},
        {"FactoryDefault", "&Factory Default"},
        {"Exit", "&Exit"},
        {"StatusBar1", "&Status Bar"},
        {"ToolBar1", "&Tool Bar"},
        {"LevelDisplay", "&Level Display"},
        {"COMSetup", "&COM Setup"},
        {"LockSetup", "&Operation Lock"},
        {"Language", "C&hinese"},
        {"About1", "&About"},
        {"SaveTrace", "Save Session Trace..."},
        {"RestoreBackup", "Restore &Backup..."},
        {"SettingsItem", "&Settings..."},
        {"Phaser1", "Phaser"},
        {"Reverb1", "Reverb"},
    };
    for (const auto& [name, caption] : captions) {
        auto* item = window->findControl<QAction>(QLatin1String(name));
        // ASSERT stops the test here, so a missing action is never dereferenced on the next line.
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->text(), QLatin1String(caption)) << name;
    }
}

TEST_F(MainShell, HiddenMenuItemsTakeNoPlaceInTheShownMenu)
{
    window->show();
    // Each hidden item is looked up in whichever of the three menus holds it, and the menu is then
    // opened so its laid-out geometry can be checked.
    for (QAction* hidden :
         {window->widgets().FactoryDefault, window->widgets().Phaser1, window->widgets().Reverb1}) {
        QMenu* menu = nullptr;
        for (QMenu* m : {window->widgets().File, window->widgets().View, window->widgets().Help})
            if (m->actions().contains(hidden))
                menu = m;
        ASSERT_NE(menu, nullptr);
        menu->popup(QPoint(0, 0));
        // An empty rectangle means the hidden item takes no room in the shown menu.
        EXPECT_TRUE(menu->actionGeometry(hidden).isEmpty()) << hidden->objectName().toStdString();
        // The first item is visible, so a non-empty rectangle for it shows the menu was laid out
        // at all.
        EXPECT_FALSE(menu->actionGeometry(menu->actions().first()).isEmpty());
        menu->hide();
    }
}

TEST_F(MainShell, ToolBarHasFourPictureButtonsLeftToRight)
{
    const QToolBar* bar = window->widgets().ToolBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objectName(), QStringLiteral("ToolBar"));
    // The four picture buttons first; the Edit menu's undo, redo and A/B follow them.
    QStringList order;
    for (QAction* a : bar->actions())
        order << (a->isSeparator() ? QStringLiteral("-") : bar->widgetForAction(a)->objectName());
    EXPECT_EQ(order.join(QLatin1Char(',')),
              QStringLiteral("bnSave,bnOpen,bnConnect,bnHelp,-,bnUndo,bnRedo,bnAB"));
    for (const QToolButton* b : {window->widgets().bnSave, window->widgets().bnOpen,
                                 window->widgets().bnConnect, window->widgets().bnHelp}) {
        // Each picture button has a fixed 28 by 31 size and carries an icon with at least one
        // size.
        EXPECT_EQ(b->size(), QSize(28, 31)) << b->objectName().toStdString();
        EXPECT_FALSE(b->icon().availableSizes().isEmpty()) << b->objectName().toStdString();
        EXPECT_TRUE(b->isEnabled());
    }
}

TEST_F(MainShell, PagesInOrderWithTheBlockPageCarriedButNeverOffered)
{
    const QTabWidget* tabs = window->widgets().pcMenuTab;
    ASSERT_EQ(tabs->count(), 8);
    const std::pair<const char*, const char*> pages[] = {
        {"tsPreset", "Gain"},      {"tsMusic", "Music"}, {"tsMic", "Mic"},
        {"tsEffect", "Effect"},    {"tsMain", "L/R"},    {"tsCenter", "Center"},
        {"tsSubwoofer", "Woofer"}, {"tsBlock", "Block"},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), QLatin1String(pages[i].first));
        EXPECT_EQ(tabs->tabText(i), QLatin1String(pages[i].second));
        // Only index 7, the Block page, is both hidden and disabled; every other tab is visible
        // and enabled.
        const bool block = i == 7;
        EXPECT_EQ(tabs->isTabVisible(i), !block) << i;
        EXPECT_EQ(tabs->isTabEnabled(i), !block) << i;
    }
    EXPECT_EQ(tabs->currentWidget(), window->widgets().tsPreset);
}

TEST_F(MainShell, StatusBarPanelsAndThePresetStripStartOffLineOnNormal)
{
    ASSERT_EQ(window->statusBar(), window->widgets().StatusBar);
    EXPECT_EQ(window->widgets().StatusBar->maximumHeight(), 30);
    // Widths of the three status panels, left to right.
    const int widths[] = {650, 60, 50};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(window->statusPanel(i)->width(), widths[i]) << i;
    EXPECT_FALSE(window->statusPanelText(0).isEmpty());
    EXPECT_EQ(window->statusPanelText(1), QStringLiteral("Status: "));
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("OffLine"));
    EXPECT_TRUE(window->statusPanel(1)->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(window->statusPanel(2)->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(window->statusPanel(0)->frameShape(), QFrame::NoFrame);
    // A null fourth panel shows that there are exactly three.
    EXPECT_EQ(window->statusPanel(3), nullptr);

    EXPECT_EQ(window->widgets().edPresetNum->text(), QStringLiteral("F01"));
    EXPECT_EQ(window->widgets().edPreset->text(), QStringLiteral("NORMAL"));
    EXPECT_TRUE(window->widgets().edPresetNum->isReadOnly());
    EXPECT_EQ(window->widgets().bStore->text(), QStringLiteral("Store"));
    EXPECT_EQ(window->widgets().bRecall->text(), QStringLiteral("Recall"));
    EXPECT_EQ(window->widgets().gbPreset->title(), QStringLiteral("Preset"));
    // In a group box title "&&" stands for a single shown "&", not an access key.
    EXPECT_EQ(window->widgets().gbMicMusicMute->title(), QStringLiteral("Mic&&Music"));
    EXPECT_EQ(window->widgets().plInAMute->text(), QStringLiteral("Mute"));
    // The mute panel starts out not lowered.
    EXPECT_FALSE(window->widgets().plInAMute->isLowered());
    for (const char* name : {"ipPanelPreset", "lPstNum", "lPstName"})
        EXPECT_NE(window->findControl(QLatin1String(name)), nullptr) << name;
}

TEST_F(MainShell, DebugLogIsHiddenAndItsClearButtonEmptiesIt)
{
    window->show();
    EXPECT_FALSE(window->widgets().Memo->isVisible());
    EXPECT_FALSE(window->widgets().bnClear->isVisible());
    window->widgets().Memo->appendPlainText(QStringLiteral("ACK"));
    window->widgets().bnClear->click();
    EXPECT_TRUE(window->widgets().Memo->toPlainText().isEmpty());
}

TEST_F(MainShell, TimersExistStopped)
{
    struct Expect
    {
        const char* name;
        int interval;
        bool singleShot;
    };
    // Only tmUpload repeats; the other two fire once. None of the three is running after
    // construction.
    for (const Expect& e : {Expect{"tmUpload", 300, false}, Expect{"tmDisconnect", 300, true},
                            Expect{"tmUnlockDelay", 100, true}}) {
        auto* timer = window->findControl<QTimer>(QLatin1String(e.name));
        ASSERT_NE(timer, nullptr) << e.name;
        EXPECT_EQ(timer->interval(), e.interval) << e.name;
        EXPECT_EQ(timer->isSingleShot(), e.singleShot) << e.name;
        EXPECT_FALSE(timer->isActive()) << e.name;
    }
}

TEST_F(MainShell, CreationLeavesTheWindowReadyForEditing)
{
    EXPECT_EQ(window->size(), QSize(897, 652));
    EXPECT_EQ(window->UnitAddress(), 0);
    EXPECT_EQ(window->editing().selectedMarker, -1);
    // The window starts with no update in progress and no COM port chosen.
    EXPECT_FALSE(window->IsUpdating());
    EXPECT_TRUE(window->selectedComPort().isEmpty());
    // The model's name keeps its trailing space.
    EXPECT_EQ(window->model().name(), "NORMAL ");
}

TEST_F(MainShell, ExitClosesTheWindow)
{
    window->show();
    ASSERT_TRUE(window->isVisible());
    window->widgets().Exit->trigger();
    EXPECT_FALSE(window->isVisible());
    // No message box is shown: on an off-line window, Exit closes without asking anything.
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
