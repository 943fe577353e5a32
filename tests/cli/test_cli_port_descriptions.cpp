// What `ports` says about each port's adapter, from fake sysfs trees in a test folder.
#include "CliSupport.h"

#include "link/PortDescriptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// A fake /dev, /sys/class/tty and /sys/devices under a test folder.
class FakeSysfs
{
public:
    FakeSysfs()
    {
        for (const char* dir : {"/dev", "/sys", "/sys/class", "/sys/class/tty", "/sys/devices"})
            mkdir((m_dir.path() + dir).c_str(), 0700);
        roots.devDir = m_dir.path() + "/dev";
        roots.sysTtyDir = m_dir.path() + "/sys/class/tty";
        roots.simulatorDir = m_dir.path() + "/ports";
    }
    /// Makes the folders of a path under /sys/devices and returns its full path.
    std::string device(const std::string& path)
    {
        std::string full = m_dir.path() + "/sys/devices";
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t slash = path.find('/', start);
            full += "/" + path.substr(start, slash - start);
            mkdir(full.c_str(), 0700);
            if (slash == std::string::npos)
                break;
            start = slash + 1;
        }
        return full;
    }
    void attribute(const std::string& dir, const std::string& name, const std::string& text)
    {
        std::ofstream(dir + "/" + name) << text;
    }
    /// The tty's class entry, its device link pointing at a folder under /sys/devices
    /// (none for an empty target), and its node in /dev.
    void tty(const std::string& name, const std::string& target)
    {
        const std::string entry = roots.sysTtyDir + "/" + name;
        mkdir(entry.c_str(), 0700);
        if (!target.empty()) {
            const std::string link = "../../../devices/" + target;
            EXPECT_EQ(symlink(link.c_str(), (entry + "/device").c_str()), 0);
        }
        std::ofstream(roots.devDir + "/" + name);
    }

    SerialPortRoots roots;

private:
    TempDir m_dir;
};

/// USB adapters of several kinds, a UART and a simulator port.
void BuildTable(FakeSysfs& sys)
{
    const std::string hub = sys.device("pci0/usb1");
    sys.attribute(hub, "manufacturer", "Linux 6.1 xhci-hcd\n");
    sys.attribute(hub, "product", "xHCI Host Controller\n");
    sys.attribute(hub, "idVendor", "1d6b\n");
    // A converter: port, under the interface, under the USB device.
    const std::string ftdi = sys.device("pci0/usb1/1-1");
    sys.attribute(ftdi, "manufacturer", "FTDI\n");
    sys.attribute(ftdi, "product", "FT232R USB UART\n");
    sys.attribute(ftdi, "serial", "A50285BI\n");
    sys.attribute(ftdi, "idVendor", "0403\n");
    sys.device("pci0/usb1/1-1/1-1:1.0/ttyUSB0");
    sys.tty("ttyUSB0", "pci0/usb1/1-1/1-1:1.0/ttyUSB0");
    // A modem-class adapter: the interface itself; no maker given.
    const std::string acm = sys.device("pci0/usb1/1-2");
    sys.attribute(acm, "product", "Uno\n");
    sys.attribute(acm, "serial", "7543\n");
    sys.device("pci0/usb1/1-2/1-2:1.0");
    sys.tty("ttyACM0", "pci0/usb1/1-2/1-2:1.0");
    // An adapter without strings: the hub above it must not lend it its own.
    const std::string bare = sys.device("pci0/usb1/1-3");
    sys.attribute(bare, "idVendor", "1a86\n");
    sys.device("pci0/usb1/1-3/1-3:1.0/ttyUSB1");
    sys.tty("ttyUSB1", "pci0/usb1/1-3/1-3:1.0/ttyUSB1");
    // Padding and a terminal escape in a device's own strings.
    const std::string odd = sys.device("pci0/usb1/1-4");
    sys.attribute(odd, "product", "  Cable\x1b[2J  \n");
    sys.device("pci0/usb1/1-4/1-4:1.0/ttyUSB2");
    sys.tty("ttyUSB2", "pci0/usb1/1-4/1-4:1.0/ttyUSB2");
    // A UART on the board, and one without a device link.
    sys.device("platform/serial8250/tty/ttyS0");
    sys.tty("ttyS0", "platform/serial8250/tty/ttyS0");
    sys.attribute(sys.roots.sysTtyDir + "/ttyS0", "type", "4\n");
    sys.tty("ttyS1", "");
}

TEST(PortDescriptions, FromTheUsbDeviceAboveEachTty)
{
    FakeSysfs sys;
    BuildTable(sys);
    const std::string dev = sys.roots.devDir + "/";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {dev + "ttyUSB0", "FTDI FT232R USB UART (A50285BI)"},
        {dev + "ttyACM0", "Uno (7543)"},
        {dev + "ttyUSB1", ""},
        {dev + "ttyUSB2", "Cable?[2J"},
        {dev + "ttyS0", ""},
        {dev + "ttyS1", ""},
        {dev + "ttyUSB9", ""}, // nothing in sysfs at all
        {sys.roots.simulatorDir + "/stage-left", "simulated unit"},
    };
    for (const auto& [path, description] : cases)
        EXPECT_EQ(PortDescription(sys.roots, path), description) << path;
}

TEST(PortDescriptions, PortsListsThemAfterThePaths)
{
    FakeSysfs sys;
    BuildTable(sys);
    ToolEnvironment env = TestEnvironment();
    env.roots = sys.roots;
    const std::string dev = sys.roots.devDir + "/";
    EXPECT_EQ(Tool({"ports"}, env).out,
              dev + "ttyS0\n" + dev + "ttyUSB0  FTDI FT232R USB UART (A50285BI)\n" + dev +
                  "ttyUSB1\n" + dev + "ttyUSB2  Cable?[2J\n" + dev + "ttyACM0  Uno (7543)\n");
    const std::string json = Tool({"ports", "--json"}, env).out;
    EXPECT_NE(json.find("{\"path\": \"" + dev + "ttyS0\", \"description\": null}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"path\": \"" + dev +
                        "ttyUSB0\", \"description\": \"FTDI FT232R USB UART (A50285BI)\"}"),
              std::string::npos)
        << json;
}

} // namespace
