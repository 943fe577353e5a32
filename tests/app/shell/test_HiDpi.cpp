// Scaled screens: sharp tool-bar icons, graphs drawn in device pixels, and the layout, fit
// and resize checks passing at 150 % and 200 % as they do at 100 %.
#include "app/pages/MainWidgets.h"
#include "app/shell/Fmain.h"
#include "app/support/FakePrompts.h"
#include "response/Lmyfftdraw.h"

#include <QApplication>
#include <QProcess>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The checks that draw the window, run again by HiDpi.ChecksPassOnScaledScreens.
constexpr char kScaledChecks[] = "MainLayout.*:LanguageMain.ChinesePagesShowEveryCaptionWhole:"
                                 "WindowResize.*:HiDpiScaled.*";

// This program again, with the screen scaled by factor, running the drawing checks.
TEST(HiDpi, ChecksPassOnScaledScreens)
{
    for (const char* factor : {"1.5", "2"}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(factor));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("KDE_SCREENSHOT_DIR"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=%1").arg(QLatin1String(kScaledChecks))});
        ASSERT_TRUE(child.waitForFinished(10 * 60 * 1000)) << factor;
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << factor;
        EXPECT_EQ(child.exitCode(), 0) << "at " << factor << ":\n" << output.toStdString();
        EXPECT_TRUE(output.contains(QLatin1String("[       OK ] HiDpiScaled.ToolBarIcons")))
            << output.toStdString();
        if (QByteArray(factor) == "2") {
            EXPECT_TRUE(output.contains(QLatin1String("[       OK ] HiDpiScaled.TheGraph")))
                << output.toStdString();
        }
    }
}

// On a scaled screen the tool bar has pictures drawn at twice the size, and from 200 % on
// shows them rather than the small ones enlarged.
TEST(HiDpiScaled, ToolBarIconsUseTheirTwiceSizedPictures)
{
    FakePrompts prompts;
    TfmMain window(prompts);
    const qreal ratio = window.devicePixelRatioF();
    if (ratio < 1.5)
        GTEST_SKIP() << "needs a scaled screen; HiDpi.ChecksPassOnScaledScreens runs it";
    for (const char* name : {"bnSave", "bnOpen", "bnConnect", "bnHelp", "bnUndo", "bnRedo"}) {
        auto* button = window.findControl<QToolButton>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->icon().availableSizes().contains(QSize(48, 48))) << name;
        // Between 1 and 2 the toolkit still picks the small picture and enlarges it.
        if (ratio >= 2) {
            EXPECT_EQ(button->icon().pixmap(QSize(24, 24), ratio).size(), QSize(24, 24) * ratio)
                << name;
        }
    }
}

// On a screen scaled by 2 the graph's lines and texts are drawn in the screen's own pixels,
// not drawn at half the size and enlarged: some of its 2 x 2 pixel squares are not of one
// colour.
TEST(HiDpiScaled, TheGraphDrawsInTheScreensPixels)
{
    FakePrompts prompts;
    TfmMain window(prompts);
    window.show();
    window.widgets().pcMenuTab->setCurrentWidget(window.widgets().tsMic);
    QApplication::processEvents();
    if (window.devicePixelRatioF() < 2)
        GTEST_SKIP() << "needs a screen scaled by 2; HiDpi.ChecksPassOnScaledScreens runs it";
    auto* graph = window.findControl<LMyFFTDraw>(QStringLiteral("fftInADraw"));
    ASSERT_NE(graph, nullptr);
    const QImage image = graph->grab().toImage();
    ASSERT_EQ(image.size(), graph->size() * 2);
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                     image.pixel(x + 1, y + 1) != corner;
        }
    EXPECT_GT(mixed, 100);
}

} // namespace
