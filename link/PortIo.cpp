#include "link/PortIo.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace PortIo {
namespace {

struct RateEntry
{
    int rate;
    speed_t speed;
};

constexpr RateEntry kRates[] = {{1200, B1200},   {1800, B1800},   {2400, B2400},
                                {4800, B4800},   {9600, B9600},   {19200, B19200},
                                {38400, B38400}, {57600, B57600}, {115200, B115200}};

std::optional<tcflag_t> SizeFlag(int byteSize)
{
    switch (byteSize) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    case 8:
        return CS8;
    default:
        return std::nullopt;
    }
}

bool ValidSettings(const LineSettings& s)
{
    return SpeedOfRate(s.baudRate) && SizeFlag(s.byteSize) && s.parity >= 0 && s.parity <= 2 &&
           (s.stopBits == 0 || s.stopBits == 2);
}

termios RawLine(termios t, const LineSettings& s)
{
    cfmakeraw(&t);
    t.c_iflag &= ~(IXOFF | IXANY | INPCK | IGNPAR);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | HUPCL);
    t.c_cflag |= *SizeFlag(s.byteSize) | CLOCAL | CREAD;
    if (s.parity != 0) {
        t.c_cflag |= PARENB | (s.parity == 1 ? PARODD : 0);
        t.c_iflag |= INPCK;
    }
    if (s.stopBits == 2)
        t.c_cflag |= CSTOPB;
    // VMIN 1 makes a read with nothing queued fail with EAGAIN, so a read of zero bytes
    // can only mean the line was hung up.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, *SpeedOfRate(s.baudRate));
    cfsetospeed(&t, *SpeedOfRate(s.baudRate));
    return t;
}

// Drivers may silently ignore what they cannot do, so compare what matters to the link.
bool SameLine(const termios& want, const termios& got)
{
    const tcflag_t cflags = CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | HUPCL | CLOCAL | CREAD;
    const tcflag_t iflags = IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | INPCK | PARMRK;
    const tcflag_t lflags = ICANON | ECHO | ECHONL | ISIG | IEXTEN;
    return (want.c_cflag & cflags) == (got.c_cflag & cflags) &&
           (want.c_iflag & iflags) == (got.c_iflag & iflags) &&
           (want.c_lflag & lflags) == (got.c_lflag & lflags) &&
           (want.c_oflag & OPOST) == (got.c_oflag & OPOST) && got.c_cc[VMIN] == 1 &&
           got.c_cc[VTIME] == 0 && cfgetospeed(&got) == cfgetospeed(&want) &&
           (cfgetispeed(&got) == cfgetispeed(&want) || cfgetispeed(&got) == 0);
}

bool Configure(int fd, const LineSettings& settings)
{
    termios current{};
    if (tcgetattr(fd, &current) != 0)
        return false;
    const termios wanted = RawLine(current, settings);
    if (tcsetattr(fd, TCSANOW, &wanted) != 0)
        return false;
    termios readBack{};
    if (tcgetattr(fd, &readBack) != 0)
        return false;
    if (!SameLine(wanted, readBack)) {
        errno = EINVAL; // the driver ignored a setting the link depends on
        return false;
    }
    return true;
}

// The exclusive flag belongs to the terminal, not to this descriptor: clear it only when
// this descriptor set it, or a refused second open would unlock the first one.
void CloseQuietly(int fd, bool exclusive)
{
    const int saved = errno;
    if (exclusive)
        ioctl(fd, TIOCNXCL);
    ::close(fd);
    errno = saved;
}

} // namespace

std::optional<speed_t> SpeedOfRate(int baudRate)
{
    for (const RateEntry& entry : kRates) {
        if (entry.rate == baudRate)
            return entry.speed;
    }
    return std::nullopt;
}

int OpenPort(const std::string& path, const LineSettings& settings)
{
    if (path.empty() || !ValidSettings(settings)) {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // TIOCEXCL keeps other programs out, but not a privileged one; the lock also keeps out
    // every other link, whoever runs it.
    if (!isatty(fd) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        CloseQuietly(fd, false);
        return -1;
    }
    if (ioctl(fd, TIOCEXCL) != 0) {
        CloseQuietly(fd, false);
        return -1;
    }
    if (!Configure(fd, settings) || tcflush(fd, TCIOFLUSH) != 0) {
        CloseQuietly(fd, true);
        return -1;
    }
    return fd;
}

void ClosePort(int fd)
{
    if (fd < 0)
        return;
    // The last frame before a close is usually the release of the unit: give the line
    // the time a short frame needs at 9600 baud instead of discarding it with the purge.
    // Bounded, because a stopped line (flow control, a pty nobody reads) never drains.
    // A pty counts nothing as queued once written, so an output purge there would throw
    // away what the other side has not read yet; only input is purged unconditionally.
    DrainOutput(fd, kCloseDrainMs);
    tcflush(fd, TCIFLUSH);
    CloseQuietly(fd, true);
}

void DrainOutput(int fd, int limitMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    int queued = 0;
    while (ioctl(fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // Only a stuck line gets here; purging keeps close() from waiting on it.
            tcflush(fd, TCOFLUSH);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace PortIo
