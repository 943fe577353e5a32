// A window built on its first use and kept from then on.
#include "controls/LazyWindow.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(LazyWindow, BuildsOnFirstUseOnlyAndKeepsTheSameWindow)
{
    QWidget owner;
    int built = 0;
    LazyWindow<QWidget> window;
    // The factory runs only when the window is first reached. It counts its calls and parents the
    // window to owner.
    window.setFactory([&] {
        ++built;
        auto* made = new QWidget(&owner, Qt::Window);
        made->setWindowTitle(QStringLiteral("first"));
        return made;
    });
    EXPECT_FALSE(window.isBuilt());
    EXPECT_EQ(built, 0);

    // Reaching through -> builds the window, and the later conversion to a pointer returns that
    // same window, so the factory has run once.
    window->setWindowTitle(QStringLiteral("changed"));
    QWidget* held = window;
    EXPECT_TRUE(window.isBuilt());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(held->windowTitle(), QStringLiteral("changed"));
    EXPECT_EQ(held->parent(), &owner);
}

TEST(LazyWindow, WithoutAFactoryThereIsNoWindow)
{
    const LazyWindow<QWidget> window;
    EXPECT_EQ(window.get(), nullptr);
    EXPECT_FALSE(window.isBuilt());
}

} // namespace
