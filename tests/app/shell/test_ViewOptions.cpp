// View > Status Bar and View > Tool Bar on the real main window, and the highlighted tab.
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "app/support/FakePrompts.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ViewOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<TfmMain>(prompts);
        window->show();
        settle();
    }

    // Lets the window's layout follow a resize or a bar shown or hidden.
    void settle()
    {
        QApplication::processEvents();
        window->layout()->activate();
        QApplication::processEvents();
    }

    int top(const QWidget* w) const { return w->mapTo(window.get(), QPoint(0, 0)).y(); }

    struct Geometry
    {
        int windowHeight;
        int pagesTop;
        int pagesHeight;
        int presetTop;
        int statusHeight;
        bool operator==(const Geometry& o) const
        {
            return windowHeight == o.windowHeight && pagesTop == o.pagesTop &&
                   pagesHeight == o.pagesHeight && presetTop == o.presetTop &&
                   statusHeight == o.statusHeight;
        }
    };
    Geometry geometry() const
    {
        return {window->height(), top(window->widgets().pcMenuTab),
                window->widgets().pcMenuTab->height(), top(window->widgets().ipPanelPreset),
                window->widgets().StatusBar->height()};
    }

    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
};

TEST_F(ViewOptions, BothEntriesStartTickedWithTheirBarsShown)
{
    EXPECT_TRUE(window->widgets().StatusBar1->isChecked());
    EXPECT_TRUE(window->widgets().ToolBar1->isChecked());
    EXPECT_TRUE(window->widgets().StatusBar->isVisible());
    EXPECT_TRUE(window->widgets().ToolBar->isVisible());
    EXPECT_EQ(window->widgets().ToolBar->height(), 35);
    EXPECT_EQ(window->widgets().StatusBar->height(), 30);
}

// Hiding the tool bar moves the pages and the preset strip up by its 35 pixels and makes
// the window that much shorter; showing it again restores everything.
TEST_F(ViewOptions, ToolBarToggleMovesThePagesAndShortensTheWindowBy35)
{
    const Geometry before = geometry();
    window->widgets().ToolBar1->trigger();
    settle();
    EXPECT_FALSE(window->widgets().ToolBar1->isChecked());
    EXPECT_FALSE(window->widgets().ToolBar->isVisible());
    const Geometry hidden = geometry();
    EXPECT_EQ(hidden.windowHeight, before.windowHeight - 35);
    EXPECT_EQ(hidden.pagesTop, before.pagesTop - 35);
    EXPECT_EQ(hidden.presetTop, before.presetTop - 35);
    EXPECT_EQ(hidden.pagesHeight, before.pagesHeight);
    EXPECT_EQ(hidden.statusHeight, 30);

    window->widgets().ToolBar1->trigger();
    settle();
    EXPECT_TRUE(window->widgets().ToolBar1->isChecked());
    EXPECT_TRUE(window->widgets().ToolBar->isVisible());
    EXPECT_TRUE(geometry() == before);
}

// Hiding and showing the status bar leaves it 30 pixels high; the pages keep their place
// and size while the window shrinks and grows by the bar's height.
TEST_F(ViewOptions, StatusBarToggleKeepsItThirtyHighAndThePagesInPlace)
{
    const Geometry before = geometry();
    window->widgets().StatusBar1->trigger();
    settle();
    EXPECT_FALSE(window->widgets().StatusBar1->isChecked());
    EXPECT_FALSE(window->widgets().StatusBar->isVisible());
    const Geometry hidden = geometry();
    EXPECT_EQ(hidden.windowHeight, before.windowHeight - 30);
    EXPECT_EQ(hidden.pagesTop, before.pagesTop);
    EXPECT_EQ(hidden.pagesHeight, before.pagesHeight);

    window->widgets().StatusBar1->trigger();
    settle();
    EXPECT_TRUE(window->widgets().StatusBar1->isChecked());
    EXPECT_TRUE(window->widgets().StatusBar->isVisible());
    EXPECT_TRUE(geometry() == before);
}

// Both bars hidden, then shown in the other order: every tick mirrors its bar throughout
// and the window comes back to its design.
TEST_F(ViewOptions, BothBarsInEitherOrderComeBackToTheDesign)
{
    const Geometry before = geometry();
    window->widgets().ToolBar1->trigger();
    window->widgets().StatusBar1->trigger();
    settle();
    EXPECT_EQ(window->height(), before.windowHeight - 65);
    window->widgets().ToolBar1->trigger();
    settle();
    EXPECT_TRUE(window->widgets().ToolBar->isVisible());
    EXPECT_FALSE(window->widgets().StatusBar->isVisible());
    window->widgets().StatusBar1->trigger();
    settle();
    EXPECT_TRUE(geometry() == before);
    EXPECT_TRUE(window->widgets().ToolBar1->isChecked());
    EXPECT_TRUE(window->widgets().StatusBar1->isChecked());
}

TEST_F(ViewOptions, OnlyTheShownPagesTabIsHighlighted)
{
    QWidget* const pages[] = {window->widgets().tsPreset,   window->widgets().tsMusic,
                              window->widgets().tsMic,      window->widgets().tsEffect,
                              window->widgets().tsMain,     window->widgets().tsCenter,
                              window->widgets().tsSubwoofer};
    for (QWidget* shown : {window->widgets().tsPreset, window->widgets().tsMic,
                           window->widgets().tsSubwoofer, window->widgets().tsPreset}) {
        window->widgets().pcMenuTab->setCurrentWidget(shown);
        QApplication::processEvents();
        for (QWidget* page : pages)
            EXPECT_EQ(window->isTabHighlighted(page), page == shown)
                << shown->objectName().toStdString() << " shown, "
                << page->objectName().toStdString();
    }
}

} // namespace
