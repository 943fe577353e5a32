#pragma once

#include <optional>
#include <string>
#include <termios.h>

/// Line settings as the editor passes them: codes for parity (0 none, 1 odd, 2 even) and
/// stop bits (0 one, 2 two).
struct LineSettings
{
    int baudRate = 9600;
    int byteSize = 8;
    int parity = 0;
    int stopBits = 0;
};

/// The POSIX side of a serial port: opening it for the link's exclusive use, configuring
/// and checking the line, purging and closing. Kept apart from the link's threading so
/// the failure paths can be read in one place.
namespace PortIo {

/// The termios speed for a standard rate the link accepts (1200..128000), or nothing.
std::optional<speed_t> SpeedOfRate(int baudRate);

/// Opens the device non-blocking and exclusively, sets a raw line with the given settings,
/// no flow control, modem lines ignored and left up on close, checks that the driver took
/// the settings and purges both directions. Returns the descriptor, or -1 with the
/// descriptor already closed and errno saying why (EWOULDBLOCK: another link holds it).
int OpenPort(const std::string& path, const LineSettings& settings);

/// Lets queued output leave (bounded), drops unread input, gives up exclusive use, closes.
void ClosePort(int fd);
/// How long a close waits for queued output to leave the port.
constexpr int kCloseDrainMs = 150;
/// Waits up to limitMs for the output queue to empty, then discards what is left.
void DrainOutput(int fd, int limitMs);

} // namespace PortIo
