// The Unit menu as the way to the unit that never goes away: the lock beside connecting,
// Ctrl+K with the tool bar hidden, and a connect button whose look says what it does.
#include "app/lock/Flocksetup.h"
#include "app/pages/MainWidgets.h"
#include "app/presets/MainPresets.h"
#include "app/shell/Fcomoption.h"
#include "app/support/FakePrompts.h"
#include "app/support/UnitReplies.h"
#include "controls/Texts.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class UnitMenu : public ::testing::Test
{
protected:
    void SetUp() override { window = std::make_unique<TfmMain>(prompts); }
    void TearDown() override
    {
        // The window goes first, then the language returns to English; the language is the
        // process's, and the language test below switches it.
        window.reset();
        SetChineseLanguage(false);
    }

    QAction* lockItem() const { return window->findControl<QAction>(QStringLiteral("LockItem")); }
    // Strips the '&' that marks a keyboard mnemonic, on a copy of the text, so the label can be
    // compared with plain words.
    static QString shown(const QAction* item) { return QString(item->text()).remove(u'&'); }

    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
};

TEST_F(UnitMenu, OperationLockOpensTheLockSetupWindowInEitherLanguage)
{
    MainPresets& presets = window->presets();
    QAction* lock = lockItem();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(window->widgets().Unit->actions().contains(lock));
    EXPECT_EQ(shown(lock), QStringLiteral("Operation Lock"));
    EXPECT_FALSE(presets.fmLockSetup->isVisible());
    lock->trigger();
    EXPECT_TRUE(presets.fmLockSetup->isVisible());
    presets.fmLockSetup->hide();

    // Each Language trigger flips the language, so the first switches to Chinese and the second
    // comes back to English; in Chinese the Unit entry carries the same text as LockSetup.
    window->widgets().Language->trigger();
    EXPECT_EQ(lock->text(), window->widgets().LockSetup->text());
    EXPECT_EQ(shown(lock), LoadText(30101, true));
    window->widgets().Language->trigger();
    EXPECT_EQ(shown(lock), QStringLiteral("Operation Lock"));
}

TEST_F(UnitMenu, CtrlKConnectsWithTheToolBarHidden)
{
    // A pseudo-terminal that never answers stands in as the port; an empty path means none could
    // be opened, and the test stops.
    SilentPty unit;
    ASSERT_FALSE(unit.path().isEmpty());
    window->setSelectedComPort(unit.path());
    window->show();
    window->activateWindow();
    // The window must be active for the Ctrl+K shortcut to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Hides the tool bar, so the connect button is out of reach and only the menu entry remains.
    window->widgets().ToolBar1->trigger();
    ASSERT_FALSE(window->widgets().ToolBar->isVisible());

    EXPECT_TRUE(window->widgets().ConnectItem->isVisible());
    EXPECT_TRUE(window->widgets().ConnectItem->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    // A link exists, but the window is not on-line until UnitAnswersUpToVersion feeds the replies.
    EXPECT_NE(window->link(), nullptr); // the port is open and the unit is being looked for
    UnitAnswersUpToVersion(*window);
    EXPECT_TRUE(window->isOnLine());
    // Pressed again while on-line, Ctrl+K disconnects and the link is dropped.
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(window->isOnLine());
    EXPECT_EQ(window->link(), nullptr);
}

TEST_F(UnitMenu, WithNoPortTheMenuEntryIsGreyedLikeTheButtonUntilAPortAppears)
{
    // A COM window that lists no ports at all, so there is nothing to connect to.
    auto* com = new TfmCom(*window, std::vector<std::string>{});
    window->setComWindow(com);
    EXPECT_FALSE(window->widgets().bnConnect->isEnabled());
    EXPECT_FALSE(window->widgets().ConnectItem->isEnabled());
    // Hiding the tool bar must not enable the menu entry in the button's place.
    window->widgets().ToolBar1->trigger();
    EXPECT_FALSE(window->widgets().ConnectItem->isEnabled());
}

TEST_F(UnitMenu, TheConnectButtonIsPressedInWhileOnLineAndSaysWhatAClickDoes)
{
    SilentPty unit;
    window->setSelectedComPort(unit.path());
    EXPECT_TRUE(window->widgets().bnConnect->isCheckable());
    EXPECT_FALSE(window->widgets().bnConnect->isChecked());

    // The first click only starts looking for the unit, so the button stays unpressed and still
    // offers to connect.
    QTest::mouseClick(window->widgets().bnConnect, Qt::LeftButton);
    // Looking for the unit is not yet on-line.
    EXPECT_FALSE(window->widgets().bnConnect->isChecked());
    EXPECT_EQ(window->widgets().bnConnect->toolTip(), QStringLiteral("Connect to the unit"));
    UnitAnswersUpToVersion(*window);
    EXPECT_TRUE(window->widgets().bnConnect->isChecked());
    EXPECT_EQ(window->widgets().bnConnect->toolTip(), QStringLiteral("Disconnect from the unit"));

    // A click while on-line disconnects, and the button returns to its first look.
    QTest::mouseClick(window->widgets().bnConnect, Qt::LeftButton);
    EXPECT_FALSE(window->isOnLine());
    EXPECT_FALSE(window->widgets().bnConnect->isChecked());
    EXPECT_EQ(window->widgets().bnConnect->toolTip(), QStringLiteral("Connect to the unit"));
}

} // namespace
