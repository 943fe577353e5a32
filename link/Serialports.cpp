/*
 * Lists the serial ports present now by scanning the device folder for known prefixes followed
 * only by digits, then adding the simulator's links. Each prefix is scanned in turn over one
 * naturally sorted listing, so ports come out grouped by prefix. Only ttyS names are probed for a
 * UART: first through the sysfs type attribute, then through the driver when that attribute cannot
 * be read. Simulator links count only when their folder passes IsTrustedPortFolder and the link
 * resolves to a character device.
 */
#include "link/Serialports.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <linux/serial.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The run of digits at pos without its leading zeros; pos moves past the run.
std::string DigitRun(const std::string& text, std::size_t& pos)
{
    // Leading zeros are skipped only while a digit follows, so "007" gives "7" and "00" gives "0".
    while (pos + 1 < text.size() && text[pos] == '0' && IsDigit(text[pos + 1]))
        ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

std::vector<std::string> EntriesOf(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    // A folder that cannot be opened yields an empty list rather than an error.
    if (!d)
        return names;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(d);
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

bool HasNumberAfter(const std::string& name, const std::string& prefix)
{
    // The bare prefix is rejected, and any non-digit after it fails the all_of below, so "ttyS"
    // and "ttyS0a" are not ports.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(),
                       [](unsigned char c) { return std::isdigit(c); });
}

// The serial core publishes the UART type; 0 means no UART answered at that address.
std::optional<bool> UartTypeFromSysfs(const std::string& sysTtyDir, const std::string& name)
{
    std::ifstream in(sysTtyDir + "/" + name + "/type");
    int type = 0;
    // nullopt when the attribute is missing or not a number, which sends HasUart on to the driver.
    if (!(in >> type))
        return std::nullopt;
    return type != 0;
}

// Without the sysfs attribute, ask the driver; O_NONBLOCK keeps the open from waiting for
// a carrier.
bool UartTypeFromDriver(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // A device this user cannot open is counted as having no UART.
    if (fd < 0)
        return false;
    serial_struct info{};
    const bool present = ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    ::close(fd);
    return present;
}

bool HasUart(const SerialPortRoots& roots, const std::string& name)
{
    if (const std::optional<bool> sysfs = UartTypeFromSysfs(roots.sysTtyDir, name))
        return *sysfs;
    return UartTypeFromDriver(roots.devDir + "/" + name);
}

void AddDevicePorts(const SerialPortRoots& roots, std::vector<std::string>& ports)
{
    static const char* const kPrefixes[] = {"ttyS", "ttyUSB", "ttyACM", "ttyAMA", "rfcomm"};
    const std::vector<std::string> names = EntriesOf(roots.devDir);
    for (const char* prefix : kPrefixes) {
        for (const std::string& name : names) {
            if (!HasNumberAfter(name, prefix))
                continue;
            // Only ttyS names are probed; names with the other prefixes are listed whenever they
            // match.
            if (std::string(prefix) == "ttyS" && !HasUart(roots, name))
                continue;
            ports.push_back(roots.devDir + "/" + name);
        }
    }
}

void AddSimulatorPorts(const std::string& dir, std::vector<std::string>& ports)
{
    if (!IsTrustedPortFolder(dir))
        return;
    for (const std::string& name : EntriesOf(dir)) {
        const std::string path = dir + "/" + name;
        struct stat link
        {};
        struct stat target
        {};
        // stat fails on a dangling link, which a simulator that crashed leaves behind.
        if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
            stat(path.c_str(), &target) == 0 && S_ISCHR(target.st_mode))
            ports.push_back(path);
    }
}

} // namespace

std::string SimulatorPortFolder()
{
    // Keyed by the effective user id, so each user gets a separate folder.
    return "/tmp/karaoke-dsp-ports-" + std::to_string(geteuid());
}

bool NaturalLess(const std::string& a, const std::string& b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Example: "ttyS2" against "ttyS10" reaches the runs "2" and "10"; the shorter run
            // sorts first, so ttyS2 precedes ttyS10.
            const std::string runA = DigitRun(a, i);
            const std::string runB = DigitRun(b, j);
            // Compared as text of equal length, so long runs cannot overflow.
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
            if (runA != runB)
                return runA < runB;
            // Equal runs such as "07" and "7" count as the same value, and the comparison goes on
            // after them.
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // When one name runs out first, the one with less left over sorts first, so a prefix precedes
    // its extensions: "tty" comes before "ttyS".
    return a.size() - i < b.size() - j;
}

bool IsTrustedPortFolder(const std::string& dir)
{
    struct stat info
    {};
    // lstat does not follow a link, so a symlink to a folder is not S_ISDIR and is refused.
    return lstat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool PrepareSimulatorPortFolder(const std::string& dir)
{
    // An existing folder is accepted here only to be judged by the trust check, so one owned by
    // another user or writable by group or others returns false.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsTrustedPortFolder(dir);
}

std::vector<std::string> PresentSerialPorts(const SerialPortRoots& roots)
{
    std::vector<std::string> ports;
    AddDevicePorts(roots, ports);
    AddSimulatorPorts(roots.simulatorDir, ports);
    return ports;
}
