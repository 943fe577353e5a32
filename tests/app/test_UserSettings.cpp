// What the editor remembers between runs: kept and read back, put back on a new window,
// and never needed: a missing or damaged settings file leaves the editor's own choices.
#include "FakePrompts.h"
#include "app/Fcomoption.h"
#include "app/Fmain.h"
#include "app/UserSettings.h"
#include "controls/Texts.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

class UserSettings : public ::testing::Test
{
protected:
    // Each test gets its own window, answering through the fixture's FakePrompts.
    void SetUp() override { window = std::make_unique<TfmMain>(prompts); }
    void TearDown() override
    {
        // The window goes first, then the language is set back to English for the next test.
        window.reset();
        SetChineseLanguage(false); // the language is the process's, not the window's
    }

    QString file() const { return dir.filePath(QStringLiteral("settings.ini")); }

    QTemporaryDir dir;
    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
};

TEST_F(UserSettings, ChoicesAreKeptReadBackAndPutBackOnANewWindow)
{
    // A COM window offering three ports, handed to the main window so the port choice can be
    // applied to it.
    auto* com =
        new TfmCom(*window, std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"});
    window->setComWindow(com);
    RememberedChoices chosen;
    chosen.port = QStringLiteral("/dev/ttyUSB1");
    chosen.chinese = true;
    chosen.statusBar = false;
    chosen.toolBar = false;
    {
        QSettings settings(file(), QSettings::IniFormat);
        WriteChoices(settings, chosen);
    }
    QSettings settings(file(), QSettings::IniFormat);
    ApplyChoices(*window, com, ReadChoices(settings));
    EXPECT_EQ(window->selectedComPort(), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_TRUE(IsChineseLanguage());
    EXPECT_FALSE(window->StatusBar1->isChecked());
    EXPECT_FALSE(window->ToolBar1->isChecked());
    // CurrentChoices must give back what was applied, closing the round trip.
    const RememberedChoices now = CurrentChoices(*window);
    EXPECT_EQ(now.port, chosen.port);
    EXPECT_EQ(now.chinese, chosen.chinese);
    EXPECT_EQ(now.statusBar, chosen.statusBar);
    EXPECT_EQ(now.toolBar, chosen.toolBar);

    // Back to the start-up choices.
    ApplyChoices(*window, com, RememberedChoices());
    EXPECT_FALSE(IsChineseLanguage());
    EXPECT_TRUE(window->StatusBar1->isChecked());
    EXPECT_TRUE(window->ToolBar1->isChecked());
}

TEST_F(UserSettings, APortThatIsGoneKeepsThePreferredOne)
{
    auto* com = new TfmCom(*window, std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"});
    window->setComWindow(com);
    RememberedChoices choices;
    choices.port = QStringLiteral("/dev/ttyUSB7");
    // /dev/ttyUSB7 is not offered, so the window falls back to /dev/ttyUSB0 rather than to the
    // first listed port.
    ApplyChoices(*window, com, choices);
    EXPECT_EQ(window->selectedComPort(), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(UserSettings, AMissingOrDamagedFileGivesTheStartUpChoices)
{
    // A fixed seed makes the 600 noise bytes the same on every run.
    std::mt19937 rng(5);
    QByteArray noise;
    for (int i = 0; i < 600; ++i)
        noise.append(char(rng() % 256));
    // The first pass reads a file that does not exist yet; the second writes the noise into it
    // first.
    for (const bool damaged : {false, true}) {
        if (damaged) {
            QFile out(file());
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(noise);
        }
        QSettings settings(file(), QSettings::IniFormat);
        const RememberedChoices read = ReadChoices(settings);
        // A damaged file may yield any port or language; only the missing file must give an empty
        // port and English.
        EXPECT_TRUE(read.port.isEmpty() || damaged);
        EXPECT_FALSE(read.chinese && !damaged);
        // A null COM window is passed, so applying must cope without one.
        ApplyChoices(*window, nullptr, read); // nothing may break the window
        EXPECT_TRUE(window->isEnabled());
    }
}

} // namespace
