// The transfer progress window.

#include "controls/Fprogress.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(ProgressWindow, StartsHiddenAtZeroWithItsNotice)
{
    TfmProcess window;
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Process"));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    // The window offers the desktop no close button or system menu.
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
    QProgressBar* bar = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
    ASSERT_EQ(bar, window.progressBar());
    EXPECT_EQ(bar->size(), QSize(431, 25));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window.statusText(), QStringLiteral("download now"));
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("StatusBar")), nullptr);
}

TEST(ProgressWindow, FedByTheTransferAndClosedOnlyByIt)
{
    TfmProcess window;
    // The transfer sets its own range, position and notice text; a maximum of 16 replaces the
    // default 100.
    window.setMaximum(16);
    window.setPosition(3);
    window.setStatusText(QStringLiteral("Upload preset now , please wait..."));
    EXPECT_EQ(window.progressBar()->maximum(), 16);
    EXPECT_EQ(window.progressBar()->value(), 3);
    EXPECT_EQ(window.statusText(), QStringLiteral("Upload preset now , please wait..."));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Once shown, the window is centred on the primary screen's available area, within two pixels
    // in total across both axes.
    EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 2);

    window.windowHandle()->close(); // what the desktop's close request does
    QCoreApplication::processEvents();
    // The close request is refused, so only the program's own hide() takes the window away.
    EXPECT_TRUE(window.isVisible());
    window.hide();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
