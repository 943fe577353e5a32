#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Widgets need exactly one application object for the whole test program.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Backups, settings and remembered folders of the tests go to a test folder, never
    // among the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
