/*
 * Tests the COM port window, which lists serial ports as radio buttons and passes the marked one
 * to the main window. A TfmCom is built either from a fixed port list or from device roots it
 * keeps watching, and is handed to fmMain with setComWindow. The selected port then shows in
 * selectedComPort() and decides whether the connect button is enabled. OK takes the mark, Cancel
 * leaves the selection as it was, and an empty list tells the user once. PreferredPortIndex
 * decides which port is marked first.
 */
#include "app/common/RadioGroup.h"
#include "app/pages/MainWidgets.h"
#include "app/shell/Fcomoption.h"
#include "app/shell/Fmain.h"
#include "app/support/FakePrompts.h"
#include "link/Serialports.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ComWindow : public ::testing::Test
{
protected:
    void SetUp() override { fmMain = std::make_unique<TfmMain>(prompts); }

    TfmCom* make(const std::vector<std::string>& ports)
    {
        auto* fmCom = new TfmCom(*fmMain, ports);
        fmMain->setComWindow(fmCom);
        return fmCom;
    }

    FakePrompts prompts;
    std::unique_ptr<TfmMain> fmMain;
};

TEST_F(ComWindow, ListsThePortsInTwoColumnsAndSelectsTheFirst)
{
    // A fake device map: two adapters and a ttyS without a UART, which is not a port.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    for (const char* sub : {"dev", "sys", "sys/ttyS0", "sim"})
        ASSERT_TRUE(dir.mkpath(QLatin1String(sub)));
    // Created as USB1 before USB0, yet listed USB0, USB1, ACM3 below, so the order comes from
    // PresentSerialPorts and not from creation.
    for (const char* file : {"dev/ttyUSB1", "dev/ttyUSB0", "dev/ttyS0", "dev/ttyACM3"})
        ASSERT_TRUE(QFile(dir.filePath(QLatin1String(file))).open(QIODevice::WriteOnly));
    QFile type(dir.filePath(QStringLiteral("sys/ttyS0/type")));
    ASSERT_TRUE(type.open(QIODevice::WriteOnly));
    // This type file holding 0 is what keeps ttyS0 out of the three listed ports.
    type.write("0\n");
    type.close();
    SerialPortRoots roots;
    roots.devDir = dir.filePath(QStringLiteral("dev")).toStdString();
    roots.sysTtyDir = dir.filePath(QStringLiteral("sys")).toStdString();
    roots.simulatorDir = dir.filePath(QStringLiteral("sim")).toStdString();

    TfmCom* fmCom = make(PresentSerialPorts(roots));
    const QStringList ports = {QString::fromStdString(roots.devDir + "/ttyUSB0"),
                               QString::fromStdString(roots.devDir + "/ttyUSB1"),
                               QString::fromStdString(roots.devDir + "/ttyACM3")};
    EXPECT_EQ(fmCom->windowTitle(), QStringLiteral("COM"));
    EXPECT_EQ(fmCom->rdCOM->title(), QStringLiteral("COM"));
    EXPECT_EQ(fmCom->rdCOM->columns(), 2);
    ASSERT_EQ(fmCom->rdCOM->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fmCom->rdCOM->itemText(i), ports[i]);
    // The first entry is an adapter, so index 0 is marked, and building the window alone already
    // selects it without any OK.
    EXPECT_EQ(fmCom->rdCOM->itemIndex(), 0);
    EXPECT_EQ(fmMain->selectedComPort(), ports[0]);
    EXPECT_TRUE(fmMain->widgets().bnConnect->isEnabled());
    EXPECT_TRUE(prompts.boxes.empty());
    // Two columns fill top to bottom: the third port starts the second column.
    fmCom->show();
    EXPECT_GT(fmCom->rdCOM->button(2)->x(), fmCom->rdCOM->button(0)->x());
}

TEST_F(ComWindow, WithoutPortsTellsTheUserOnceAndDisablesConnecting)
{
    TfmCom* fmCom = make({});
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].kind, QStringLiteral("information"));
    EXPECT_EQ(prompts.boxes[0].text, QStringLiteral("USB Hardware Error!! \n Enter Demo Mode."));
    EXPECT_FALSE(fmMain->widgets().bnConnect->isEnabled());
    EXPECT_EQ(fmCom->rdCOM->count(), 0);

    // OK with nothing to mark leaves the selection empty and raises no second box.
    fmCom->bnOK->click();
    EXPECT_TRUE(fmMain->selectedComPort().isEmpty());
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

// Adapters plugged in and pulled out while the window is open show at once; the mark
// stays on its port while the port is there, and connecting is possible once a port is.
TEST_F(ComWindow, FollowsPortsThatComeAndGoWhileOpen)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    for (const char* sub : {"dev", "sys", "sim"})
        ASSERT_TRUE(dir.mkpath(QLatin1String(sub)));
    SerialPortRoots roots;
    roots.devDir = dir.filePath(QStringLiteral("dev")).toStdString();
    roots.sysTtyDir = dir.filePath(QStringLiteral("sys")).toStdString();
    roots.simulatorDir = dir.filePath(QStringLiteral("sim")).toStdString();
    // Built from roots instead of a list, so the window scans the directories itself and can
    // follow changes; WaitUntil gives it time to notice them.
    auto* fmCom = new TfmCom(*fmMain, roots);
    fmMain->setComWindow(fmCom);
    EXPECT_EQ(fmCom->rdCOM->count(), 0);
    EXPECT_FALSE(fmMain->widgets().bnConnect->isEnabled());
    // The empty start already showed the no-hardware box; clearing it lets the end check that no
    // later change adds one.
    prompts.boxes.clear();

    fmCom->show();
    const QString usb0 = dir.filePath(QStringLiteral("dev/ttyUSB0"));
    ASSERT_TRUE(QFile(usb0).open(QIODevice::WriteOnly));
    ASSERT_TRUE(WaitUntil([&] { return fmCom->rdCOM->count() == 1; }));
    EXPECT_EQ(fmCom->rdCOM->itemIndex(), 0);
    EXPECT_TRUE(fmMain->widgets().bnConnect->isEnabled());

    ASSERT_TRUE(QFile(dir.filePath(QStringLiteral("dev/ttyACM0"))).open(QIODevice::WriteOnly));
    ASSERT_TRUE(WaitUntil([&] { return fmCom->rdCOM->count() == 2; }));
    // The new ttyACM0 must not move the mark off ttyUSB0.
    EXPECT_EQ(fmCom->ports()[std::size_t(fmCom->rdCOM->itemIndex())], usb0.toStdString());

    ASSERT_TRUE(QFile::remove(usb0));
    ASSERT_TRUE(WaitUntil([&] { return fmCom->rdCOM->count() == 1; }));
    fmCom->bnOKClick();
    // With ttyUSB0 gone only ttyACM0 is left, and OK selects it.
    EXPECT_EQ(fmMain->selectedComPort(), dir.filePath(QStringLiteral("dev/ttyACM0")));
    EXPECT_TRUE(prompts.boxes.empty());
}

// An adapter or a simulated unit is offered before a built-in port, which rarely has the
// unit on it.
TEST(PreferredPort, AnAdapterOrSimulatedUnitBeforeABuiltInPort)
{
    // A ttyS port is picked only when nothing else is there: with just ttyS0 and ttyS1 the first
    // wins, otherwise the first adapter, simulator path or ttyAMA port does, and an empty list
    // gives -1.
    const struct
    {
        std::vector<std::string> ports;
        int preferred;
    } cases[] = {
        {{}, -1},
        {{"/dev/ttyS0", "/dev/ttyS1"}, 0},
        {{"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyACM0"}, 1},
        {{"/dev/ttyS0", "/tmp/karaoke-dsp-ports-1000/karaoke-unit-sim"}, 1},
        {{"/dev/ttyS4", "/dev/ttyAMA0"}, 1},
        {{"/dev/ttyUSB1"}, 0},
    };
    // The port count labels a failure so the cases can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(PreferredPortIndex(c.ports), c.preferred) << c.ports.size();
}

TEST_F(ComWindow, OkTakesTheMarkCancelKeepsTheSelectionButNotTheMark)
{
    TfmCom* fmCom = make({"/dev/ttyUSB0", "/dev/ttyUSB1"});
    fmCom->show();

    // Cancel hides the window and keeps /dev/ttyUSB0 selected, but the radio group still marks
    // button 1, so the next OK takes that one.
    fmCom->rdCOM->button(1)->click();
    fmCom->bnCancel->click();
    EXPECT_FALSE(fmCom->isVisible());
    EXPECT_EQ(fmMain->selectedComPort(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(fmCom->rdCOM->itemIndex(), 1);

    fmCom->show();
    fmCom->bnOK->click();
    EXPECT_FALSE(fmCom->isVisible());
    EXPECT_EQ(fmMain->selectedComPort(), QStringLiteral("/dev/ttyUSB1"));
}

} // namespace
