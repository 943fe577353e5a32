// The About window: what it says, its size, and OK as the default button that closes it.

#include "app/shell/Fabout.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(AboutWindow, ShowsNameAndVersionAtItsFixedSize)
{
    TfmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.minimumSize(), QSize(332, 114));
    EXPECT_EQ(about.maximumSize(), QSize(332, 114));
    auto* product = about.findChild<QLabel*>(QStringLiteral("ProductName"));
    ASSERT_NE(product, nullptr);
    EXPECT_FALSE(product->text().isEmpty());
    auto* version = about.findChild<QLabel*>(QStringLiteral("Version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Version : V1.0"));
    EXPECT_TRUE(about.okButton()->isDefault());
}

TEST(AboutWindow, EnterInTheModalWindowClosesIt)
{
    TfmAbout about;
    // Runs once the modal loop has shown the window.
    QTimer::singleShot(0, &about, [&about] { QTest::keyClick(&about, Qt::Key_Return); });
    QTimer::singleShot(10000, &about, &QDialog::reject); // deadline: never hang the run
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

TEST(AboutWindow, OkClosesIt)
{
    TfmAbout about;
    about.show();
    QTest::mouseClick(about.okButton(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

} // namespace
