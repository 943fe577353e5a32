#include "link/PortDescriptions.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace {

/// How far above the tty's device the USB device may sit: a ttyUSB port's device is the
/// converter's port, under the USB interface, under the USB device; a ttyACM port's device
/// is the interface itself.
constexpr int kParentsSearched = 3;

bool Exists(const std::string& path)
{
    struct stat info
    {};
    return stat(path.c_str(), &info) == 0;
}

/// One sysfs attribute's first line, trimmed; control characters a device may put in its
/// strings become '?', so that printing them cannot steer the user's terminal.
std::string Attribute(const std::string& dir, const char* name)
{
    std::ifstream in(dir + "/" + name);
    std::string line;
    if (!std::getline(in, line))
        return std::string();
    const std::size_t first = line.find_first_not_of(" \t\r");
    const std::size_t last = line.find_last_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    line = line.substr(first, last - first + 1);
    for (char& c : line) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            c = '?';
    }
    return line;
}

/// A USB device's folder: the first one that carries its identity or its strings.
bool IsUsbDevice(const std::string& dir)
{
    for (const char* name : {"idVendor", "manufacturer", "product", "serial"}) {
        if (Exists(dir + "/" + name))
            return true;
    }
    return false;
}

std::string Describe(const std::string& usbDevice)
{
    std::string text = Attribute(usbDevice, "manufacturer");
    const std::string product = Attribute(usbDevice, "product");
    if (!product.empty())
        text += (text.empty() ? "" : " ") + product;
    const std::string serial = Attribute(usbDevice, "serial");
    if (!serial.empty())
        text += (text.empty() ? "(" : " (") + serial + ")";
    return text;
}

std::string Parent(const std::string& dir)
{
    const std::size_t slash = dir.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string() : dir.substr(0, slash);
}

} // namespace

std::string PortDescription(const SerialPortRoots& roots, const std::string& portPath)
{
    if (!roots.simulatorDir.empty() &&
        portPath.compare(0, roots.simulatorDir.size() + 1, roots.simulatorDir + "/") == 0)
        return "simulated unit";
    const std::size_t slash = portPath.find_last_of('/');
    const std::string name = slash == std::string::npos ? portPath : portPath.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return std::string();
    char resolved[PATH_MAX];
    if (!realpath((roots.sysTtyDir + "/" + name + "/device").c_str(), resolved))
        return std::string();
    std::string dir = resolved;
    for (int up = 0; up <= kParentsSearched && !dir.empty(); ++up, dir = Parent(dir)) {
        if (IsUsbDevice(dir))
            return Describe(dir);
    }
    return std::string();
}
