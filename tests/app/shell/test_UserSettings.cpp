// What the editor remembers between runs: kept and read back, put back on a new window,
// and never needed: a missing or damaged settings file leaves the editor's own choices.
#include "app/common/RadioGroup.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/EditorStart.h"
#include "app/shell/Fcomoption.h"
#include "app/shell/Fmain.h"
#include "app/shell/UserSettings.h"
#include "app/support/FakePrompts.h"
#include "controls/Flevel.h"
#include "controls/Texts.h"

#include <QAction>
#include <QDir>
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
    void SetUp() override { window = std::make_unique<TfmMain>(prompts); }
    void TearDown() override
    {
        window.reset();
        SetChineseLanguage(false); // the language is the process's, not the window's
    }

    QString file() const { return dir.filePath(QStringLiteral("settings.ini")); }
    // No stable names unless a test makes some: the machine's own adapters stay out of it.
    QString byId() const { return dir.filePath(QStringLiteral("by-id")); }

    // A folder of device nodes and a by-id folder beside it, as the system keeps them:
    // one adapter, linked to ttyUSB1, and a link left behind by an adapter that is gone
    // (sorted first). Returns the nodes, as the COM window lists them.
    std::vector<std::string> makeDevices()
    {
        QDir root(dir.path());
        std::vector<std::string> ports;
        if (!root.mkpath(QStringLiteral("dev")) || !root.mkpath(QStringLiteral("by-id")))
            return ports;
        for (const char* node : {"ttyS0", "ttyUSB0", "ttyUSB1", "ttyACM0"}) {
            QFile device(dev + QLatin1Char('/') + QLatin1String(node));
            if (device.open(QIODevice::WriteOnly))
                ports.push_back(device.fileName().toStdString());
        }
        if (!plugInto("ttyUSB1") ||
            !QFile::link(QStringLiteral("../dev/ttyUSB7"), byId() + QStringLiteral("/usb-A")))
            ports.clear();
        return ports;
    }

    // Moves the adapter to another node, as unplugging and plugging it in again may.
    bool plugInto(const char* node) const
    {
        QFile::remove(adapter);
        return QFile::link(QStringLiteral("../dev/") + QLatin1String(node), adapter);
    }

    QString node(const char* name) const { return dev + QLatin1Char('/') + QLatin1String(name); }

    QTemporaryDir dir;
    FakePrompts prompts;
    std::unique_ptr<TfmMain> window;
    const QString dev = dir.filePath(QStringLiteral("dev"));
    const QString adapter =
        byId() + QStringLiteral("/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
};

TEST_F(UserSettings, ChoicesAreKeptReadBackAndPutBackOnANewWindow)
{
    auto* com =
        new TfmCom(*window, std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"});
    window->setComWindow(com);
    RememberedChoices chosen;
    chosen.port = QStringLiteral("/dev/ttyUSB1");
    chosen.chinese = true;
    chosen.statusBar = false;
    chosen.toolBar = false;
    chosen.levelDisplay = true;
    {
        QSettings settings(file(), QSettings::IniFormat);
        WriteChoices(settings, chosen);
    }
    QSettings settings(file(), QSettings::IniFormat);
    ApplyChoices(*window, com, ReadChoices(settings), byId());
    EXPECT_EQ(window->selectedComPort(), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_TRUE(IsChineseLanguage());
    EXPECT_FALSE(window->widgets().StatusBar1->isChecked());
    EXPECT_FALSE(window->widgets().ToolBar1->isChecked());
    EXPECT_TRUE(window->widgets().fmLevel->isVisible());
    const RememberedChoices now = CurrentChoices(*window, byId());
    EXPECT_EQ(now.port, chosen.port);
    EXPECT_EQ(now.chinese, chosen.chinese);
    EXPECT_EQ(now.statusBar, chosen.statusBar);
    EXPECT_EQ(now.toolBar, chosen.toolBar);
    EXPECT_EQ(now.levelDisplay, chosen.levelDisplay);

    // Back to the start-up choices.
    ApplyChoices(*window, com, RememberedChoices());
    EXPECT_FALSE(IsChineseLanguage());
    EXPECT_TRUE(window->widgets().StatusBar1->isChecked());
    EXPECT_TRUE(window->widgets().ToolBar1->isChecked());
}

TEST_F(UserSettings, APortThatIsGoneKeepsThePreferredOne)
{
    auto* com = new TfmCom(*window, std::vector<std::string>{"/dev/ttyS0", "/dev/ttyUSB0"});
    window->setComWindow(com);
    RememberedChoices choices;
    choices.port = QStringLiteral("/dev/ttyUSB7");
    ApplyChoices(*window, com, choices, byId());
    EXPECT_EQ(window->selectedComPort(), QStringLiteral("/dev/ttyUSB0"));
}

// A USB adapter's device node follows the order things were plugged in; the port is kept
// by the name the system gives the adapter itself, and found again under its new node.
TEST_F(UserSettings, AnAdapterIsRememberedByItsStableNameAndFoundUnderItsNewDevice)
{
    const std::vector<std::string> ports = makeDevices();
    ASSERT_EQ(ports.size(), 4u);
    auto* com = new TfmCom(*window, ports);
    window->setComWindow(com);

    struct Case
    {
        const char* chosen; // device picked in the COM window
        bool stable;        // kept by the adapter's name
    } cases[] = {{"ttyUSB1", true}, {"ttyUSB0", false}, {"ttyACM0", false}};
    for (const Case& c : cases) {
        const QString device = dev + QLatin1Char('/') + QLatin1String(c.chosen);
        window->setSelectedComPort(device);
        const QString kept = CurrentChoices(*window, byId()).port;
        EXPECT_EQ(kept, c.stable ? adapter : device) << c.chosen;
        {
            QSettings settings(file(), QSettings::IniFormat);
            RememberedChoices choices;
            choices.port = kept;
            WriteChoices(settings, choices);
        }
        window->setSelectedComPort(QString());
        QSettings settings(file(), QSettings::IniFormat);
        ApplyChoices(*window, com, ReadChoices(settings), byId());
        EXPECT_EQ(window->selectedComPort(), device) << c.chosen;
    }

    // Replugged, the adapter is ttyUSB0 now: the remembered name finds it there.
    ASSERT_TRUE(plugInto("ttyUSB0"));
    window->setSelectedComPort(QString());
    RememberedChoices choices;
    choices.port = adapter;
    ApplyChoices(*window, com, choices, byId());
    EXPECT_EQ(window->selectedComPort(), dev + QStringLiteral("/ttyUSB0"));
    EXPECT_EQ(com->rdCOM->itemIndex(), 1);

    // Unplugged: its link is gone and the COM window's own choice stays.
    QFile::remove(adapter);
    window->setSelectedComPort(QStringLiteral("kept"));
    ApplyChoices(*window, com, choices, byId());
    EXPECT_EQ(window->selectedComPort(), QStringLiteral("kept"));
}

TEST_F(UserSettings, AMissingOrDamagedFileGivesTheStartUpChoices)
{
    std::mt19937 rng(5);
    QByteArray noise;
    for (int i = 0; i < 600; ++i)
        noise.append(char(rng() % 256));
    for (const bool damaged : {false, true}) {
        if (damaged) {
            QFile out(file());
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(noise);
        }
        QSettings settings(file(), QSettings::IniFormat);
        const RememberedChoices read = ReadChoices(settings);
        EXPECT_TRUE(read.port.isEmpty() || damaged);
        EXPECT_FALSE(read.chinese && !damaged);
        ApplyChoices(*window, nullptr, read); // nothing may break the window
        EXPECT_TRUE(window->isEnabled());
    }
}

// At exit the port is kept by the choice the user made; a run without a new choice keeps
// the name remembered, also for an adapter that was unplugged before closing.
TEST_F(UserSettings, ARunWithoutANewChoiceKeepsTheRememberedAdapter)
{
    ASSERT_EQ(makeDevices().size(), 4u);
    const QString usb0 = node("ttyUSB0");
    const QString usb1 = node("ttyUSB1");
    const QString s0 = node("ttyS0");
    const struct
    {
        const char* why;
        QString chosen, remembered, atStart;
        bool unplugged;
        QString kept;
    } cases[] = {
        {"a new choice", usb0, adapter, usb1, false, usb0},
        {"a new choice of the adapter", usb1, QString(), s0, false, adapter},
        {"no new choice", usb1, adapter, usb1, false, adapter},
        {"no new choice, unplugged before closing", usb1, adapter, usb1, true, adapter},
        {"the adapter was not there at start", s0, adapter, s0, true, adapter},
        {"a device path from an older run", usb1, usb1, usb1, false, adapter},
        {"nothing remembered", s0, QString(), s0, false, s0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(plugInto("ttyUSB1"));
        if (c.unplugged)
            QFile::remove(adapter);
        EXPECT_EQ(PortNameToKeep(c.chosen, c.remembered, c.atStart, byId()).toStdString(),
                  c.kept.toStdString())
            << c.why;
    }
}

// The program's own start and end: the choices of the last run come back on the windows it
// makes, and what the window shows at the end is what the next run finds.
TEST_F(UserSettings, TheProgramsStartPutsChoicesBackAndItsEndKeepsThem)
{
    ASSERT_EQ(makeDevices().size(), 4u);
    RememberedChoices last;
    last.port = node("ttyUSB1");
    last.chinese = true;
    last.toolBar = false;
    QSettings settings(file(), QSettings::IniFormat);
    WriteChoices(settings, last);
    const SerialPortRoots roots{dev.toStdString(),
                                dir.filePath(QStringLiteral("sys")).toStdString(),
                                dir.filePath(QStringLiteral("simulator")).toStdString()};

    const EditorStart editor = StartEditor(prompts, settings, roots);
    ASSERT_NE(editor.com, nullptr);
    EXPECT_EQ(editor.window->selectedComPort(), node("ttyUSB1"));
    EXPECT_EQ(editor.portAtStart, node("ttyUSB1"));
    EXPECT_TRUE(IsChineseLanguage());
    EXPECT_FALSE(editor.window->widgets().ToolBar1->isChecked());

    editor.window->widgets().ToolBar1->trigger();
    KeepEditorChoices(editor, settings);
    const RememberedChoices next = ReadChoices(settings);
    EXPECT_TRUE(next.toolBar);
    EXPECT_TRUE(next.chinese);
    EXPECT_EQ(next.port, node("ttyUSB1"));
}

} // namespace
